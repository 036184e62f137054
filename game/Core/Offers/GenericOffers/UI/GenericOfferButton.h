#pragma once
// The generic offer's HUD button: the offer's countdown; a tap reopens the window. In review mode
// the shop's offers panel carries it and hands it the offer's timer.
#include "game/Core/Offers/Common/OfferHudButton.h"

namespace Core::Offers {

class GenericOfferButton : public OfferHudButton {
 protected:
  void Open() override;
};

}  // namespace Core::Offers
