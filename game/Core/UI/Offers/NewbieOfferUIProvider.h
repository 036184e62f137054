#pragma once
// Creates, queues and removes the newbie offer's window and its HUD button. The window asks to buy
// through OnProductRequest; the offer answers through the callback it is handed.
#include <cstdint>
#include <functional>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/IAP/Offers/Newbie/NewbieOfferData.h"
#include "game/Core/UI/UICallback.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Helpers {
class Timer;
}
namespace Core::UI {
class NewbieOfferUI;
class NewbieOfferButton;
}  // namespace Core::UI

namespace Core::UI::Providers {

class NewbieOfferUIProvider : public UIProviderBase, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  static inline NewbieOfferUIProvider* Instance = nullptr;
  static inline Engine::Event<const std::function<void(UICallback)>&> OnProductRequest;
  static constexpr float kInternalOrder = 0.1f;

  int generalOrder = 2;
  // The window's template, also its identity in the chain.
  Engine::Template offerUIPrefab;
  Engine::Template buttonPrefab;
  Engine::Ptr<::Core::UI::NewbieOfferUI> spawnedOffer;
  Engine::Ptr<::Core::UI::NewbieOfferButton> spawnedButton;

  ~NewbieOfferUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void CreateOffer(const ::Core::IAP::NewbieOfferData& data, ::Core::Helpers::Timer* timer);
  static void CreateButton(::Core::Helpers::Timer* timer);
  static void ShowOffer();
  static void HideOffer();
  static void ShowButton();
  static void HideButton();
  static void HideAll();

 private:
  void Despawn();
};

}  // namespace Core::UI::Providers
