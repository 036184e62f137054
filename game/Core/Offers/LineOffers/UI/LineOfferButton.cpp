/*
 * Sends the inherited button's open action to the line offer's own provider.
 */
#include "game/Core/Offers/LineOffers/UI/LineOfferButton.h"

#include "game/Core/Offers/LineOffers/UI/LineOfferUIProvider.h"

namespace Core::Offers::UI {

void LineOfferButton::OpenOffer() { LineOfferUIProvider::ShowOffer(); }

}  // namespace Core::Offers::UI
