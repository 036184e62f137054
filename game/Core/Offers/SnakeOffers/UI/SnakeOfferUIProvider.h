#pragma once
// Creates, queues and removes the snake offer's window and HUD button. The window asks for a stage
// through OnProductRequest; the offer answers through the callback it is handed.
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferUI.h"
#include "game/Core/Offers/SnakeOffers/UI/StagedOfferUIProvider.h"

namespace Core::Offers::UI {

class SnakeOfferUIProvider : public StagedOfferUIProviderOf<SnakeOfferUIProvider, SnakeOfferUI> {
 public:
  static void Hide() { HideWindowOfInstance(); }
};

}  // namespace Core::Offers::UI
