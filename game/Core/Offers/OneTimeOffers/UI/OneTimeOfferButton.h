#pragma once
// Reopens the one-time offer's window; placed by the screens that list offers (the shop's
// review-mode offers panel).
#include "game/Core/Offers/Common/OfferHudButton.h"

namespace Core::Offers {

class OneTimeOfferButton : public OfferHudButton {
 protected:
  void Open() override;
};

}  // namespace Core::Offers
