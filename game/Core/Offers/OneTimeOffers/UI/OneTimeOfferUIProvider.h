#pragma once
// Creates and queues the one-time offer's window and its warning, and carries the events through
// which the offer hears the player: a purchase request from either window, and the dismissal.
#include <cstdint>
#include <functional>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/Offers/OneTimeOffers/OneTimeOfferData.h"
#include "game/Core/UI/UICallback.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Offers {

class OneTimeOfferUI;
class OneTimeOfferWarningUI;

class OneTimeOfferUIProvider : public ::Core::UI::Providers::UIProviderBase,
                               public ::Infrastructure::IManualAwakeOwner,
                               public ::Core::UI::Providers::UIChainEvents {
 public:
  static inline OneTimeOfferUIProvider* Instance = nullptr;
  static inline Engine::Event<const std::function<void(::UICallback)>&> OnProductRequest;
  // The windows were closed by HideAll.
  static inline Engine::Event<> OnOfferClosed;
  static constexpr float kInternalOrder = 0.1f;

  int generalOrder = 2;
  // The window's template, also its identity in the chain.
  Engine::Template offerUIPrefab;
  Engine::Template warningUIPrefab;
  Engine::Ptr<OneTimeOfferUI> spawnedOffer;
  Engine::Ptr<OneTimeOfferWarningUI> spawnedWarning;

  ~OneTimeOfferUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  // Nothing when the window exists: it keeps the data it was made with.
  static void CreateOffer(const OneTimeOfferData& data);
  static void ShowOffer();
  static void HideOffer();
  // Shown at once, outside the chain; the offer window stays where it is.
  static void ShowWarning();
  static void HideWarning();
  static void HideAll();
};

}  // namespace Core::Offers
