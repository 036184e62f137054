#include "game/Core/Offers/GenericOffers/UI/GenericOfferButton.h"

#include "game/Core/Offers/GenericOffers/UI/GenericOfferUIProvider.h"

namespace Core::Offers {

void GenericOfferButton::Open() { GenericOfferUIProvider::ShowOffer(); }

}  // namespace Core::Offers
