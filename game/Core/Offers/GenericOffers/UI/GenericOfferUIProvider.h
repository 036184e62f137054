#pragma once
// Creates, queues and removes the generic offer's window and HUD button, and carries the window's
// purchase request to the offer.
#include <cstdint>
#include <functional>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/Offers/GenericOffers/GenericOfferData.h"
#include "game/Core/UI/UICallback.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Helpers {
class Timer;
}

namespace Core::Offers {

class GenericOfferUI;
class GenericOfferButton;

class GenericOfferUIProvider : public ::Core::UI::Providers::UIProviderBase,
                               public ::Infrastructure::IManualAwakeOwner,
                               public ::Core::UI::Providers::UIChainEvents {
 public:
  static inline GenericOfferUIProvider* Instance = nullptr;
  static inline Engine::Event<const std::function<void(::UICallback)>&> OnProductRequest;
  static constexpr float kInternalOrder = 0.1f;

  int generalOrder = 2;
  // The window's template, also its identity in the chain.
  Engine::Template offerUIPrefab;
  Engine::Template buttonPrefab;
  Engine::Ptr<GenericOfferUI> spawnedOffer;
  Engine::Ptr<GenericOfferButton> spawnedButton;

  ~GenericOfferUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void CreateOffer(const GenericOfferData& data, ::Core::Helpers::Timer* timer);
  static void CreateButton(::Core::Helpers::Timer* timer);
  static void ShowOffer();
  static void HideOffer();
  static void HideAll();
};

}  // namespace Core::Offers
