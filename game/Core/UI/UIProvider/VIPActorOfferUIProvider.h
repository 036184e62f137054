#pragma once
// The VIP visitor's offer popup, queued in the popup chain when the hero touches a VIP. While the
// popup has its turn the base's flags block input and interstitials; hiding lifts them, takes the
// popup out of the chain and keeps it for the next offer.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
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

  ~VIPActorOfferUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void Show();
  static void Hide();

 private:
  void InternalShow();
  void InternalHide();
  bool Spawn();
};

}  // namespace Core::UI::Providers
