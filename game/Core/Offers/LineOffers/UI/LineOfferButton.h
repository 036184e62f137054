#pragma once
// The line offer's HUD button: the snake's, opening the line window.
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferButton.h"

namespace Core::Offers::UI {

class LineOfferButton : public SnakeOfferButton {
 protected:
  void OpenOffer() override;
};

}  // namespace Core::Offers::UI
