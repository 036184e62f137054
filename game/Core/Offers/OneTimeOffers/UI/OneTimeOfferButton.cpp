#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferButton.h"

#include "game/Core/Offers/OneTimeOffers/UI/OneTimeOfferUIProvider.h"

namespace Core::Offers {

void OneTimeOfferButton::Open() { OneTimeOfferUIProvider::ShowOffer(); }

}  // namespace Core::Offers
