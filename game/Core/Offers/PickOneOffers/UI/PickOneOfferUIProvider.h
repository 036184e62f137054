#pragma once
// Creates, queues and removes the pick-one window and its HUD button. A bar asks to buy its
// product through OnPurchaseRequest; the offer answers through the callback it is handed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/Offers/PickOneOffers/PickOneOfferData.h"
#include "game/Core/UI/UICallback.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Helpers {
class Timer;
}

namespace Core::Offers {

class PickOneOfferUI;
class PickOneOfferButton;

class PickOneOfferUIProvider : public ::Core::UI::Providers::UIProviderBase,
                               public ::Infrastructure::IManualAwakeOwner,
                               public ::Core::UI::Providers::UIChainEvents {
 public:
  static inline PickOneOfferUIProvider* Instance = nullptr;
  static inline Engine::Event<const std::string&, const std::function<void(::UICallback)>&> OnPurchaseRequest;
  static constexpr float kInternalOrder = 0.1f;

  int generalOrder = 2;
  // The window's template, also its identity in the chain.
  Engine::Template offerUIPrefab;
  Engine::Template buttonPrefab;
  Engine::Ptr<PickOneOfferUI> spawnedOffer;
  Engine::Ptr<PickOneOfferButton> spawnedButton;

  ~PickOneOfferUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void CreateOffer(const std::vector<PickOneOfferData>& data, ::Core::Helpers::Timer* timer);
  static void CreateButton(::Core::Helpers::Timer* timer);
  static void ShowOffer();
  static void HideOffer();
  static void ShowButton();
  static void HideButton();
  static void HideAll();
};

}  // namespace Core::Offers
