#pragma once
// The VIP visitor's offer popup, queued in the popup chain when the hero touches a VIP. While the
// popup has its turn the base's flags block input and interstitials; hiding lifts them, takes the
// popup out of the chain and keeps it for the next offer.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Engine::Rendering {
class Sprite;
}
namespace Core::UI {
class VIPActorButtonUI;
class VIPActorUI;
}

namespace Core::UI::Providers {

class VIPActorOfferUIProvider : public UIProviderBase, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  static constexpr float kInternalOrder = 0.1f;
  static inline VIPActorOfferUIProvider* Instance = nullptr;

  // The popup's template, also its identity in the chain.
  Engine::Template vipActorUIPrefab;
  int generalOrder = 2;
  Engine::Ptr<::Core::UI::VIPActorUI> spawnedVIPActorUI;
  Engine::Template vipActorButtonUIPrefab;
  Engine::Ptr<::Core::UI::VIPActorButtonUI> spawnedVIPActorButtonUI;

  ~VIPActorOfferUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void Init(std::function<void()> onClickCallback, std::function<void(bool)> onRvCallback, float lifeTime,
                   std::shared_ptr<const Engine::Rendering::Sprite> sprite);
  static void Show();
  static void Hide();
  static void ShowButton();
  static void HideButton();
  // Hides both, then destroys them; the blocking is lifted whenever the popup exists.
  static void HideAll();

 private:
  void InternalShow();
  void InternalHide();
  bool Spawn();
  bool SpawnButton();
};

}  // namespace Core::UI::Providers
