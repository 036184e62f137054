#pragma once
// The pick-one offer's HUD button: the run's remaining time; a tap reopens the window.
#include "game/Core/Offers/Common/OfferHudButton.h"

namespace Core::Offers {

class PickOneOfferButton : public OfferHudButton {
 public:
  PickOneOfferButton() { lightPulse_ = false; }

 protected:
  void Open() override;
};

}  // namespace Core::Offers
