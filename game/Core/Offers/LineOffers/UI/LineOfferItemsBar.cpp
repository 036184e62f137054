/*
 * Rebuilds the bar's layout, if it has one, and then its cards.
 */
#include "game/Core/Offers/LineOffers/UI/LineOfferItemsBar.h"

#include "game/Extensions/ExtensionsUI.h"

namespace Core::Offers::UI {

void LineOfferItemsBar::RebuildLayout() {
  if (itemsLayout) ::Extensions::Rebuild(*itemsLayout);
  RebuildCards();
}

}  // namespace Core::Offers::UI
