#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferButton.h"

#include "game/Core/Offers/PickOneOffers/UI/PickOneOfferUIProvider.h"

namespace Core::Offers {

void PickOneOfferButton::Open() { PickOneOfferUIProvider::ShowOffer(); }

}  // namespace Core::Offers
