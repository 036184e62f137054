#pragma once
// The HUD button that reopens the newbie offer's window, with the offer's remaining time.
#include "game/Core/Offers/Common/OfferHudButton.h"

namespace Core::UI {

class NewbieOfferButton : public ::Core::Offers::OfferHudButton {
 public:
  NewbieOfferButton() { lightPulse_ = false; }

 protected:
  void Open() override;
};

}  // namespace Core::UI
