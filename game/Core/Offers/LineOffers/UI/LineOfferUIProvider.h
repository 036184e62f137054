#pragma once
// Creates, queues and removes the line offer's window and HUD button, as the snake's provider does.
#include "game/Core/Offers/LineOffers/UI/LineOfferUI.h"
#include "game/Core/Offers/SnakeOffers/UI/StagedOfferUIProvider.h"

namespace Core::Offers::UI {

class LineOfferUIProvider : public StagedOfferUIProviderOf<LineOfferUIProvider, LineOfferUI> {
 public:
  static void HideOffer() { HideWindowOfInstance(); }
};

}  // namespace Core::Offers::UI
