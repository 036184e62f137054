#pragma once
// The line offer's stage bar, the snake's bar whose layout rebuild rebuilds its cards at once; its
// lock and warning are the snake's.
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferItemsBar.h"
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferItemsBarLocker.h"
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferUIWarning.h"

namespace Core::Offers::UI {

class LineOfferItemsBarLocker : public SnakeOfferItemsBarLocker {};
class LineOfferUIWarning : public SnakeOfferUIWarning {};

class LineOfferItemsBar : public SnakeOfferItemsBar {
 public:
  void RebuildLayout() override;
};

}  // namespace Core::Offers::UI
