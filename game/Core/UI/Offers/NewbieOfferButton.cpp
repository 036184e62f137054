#include "game/Core/UI/Offers/NewbieOfferButton.h"

#include "game/Core/UI/Offers/NewbieOfferUIProvider.h"

namespace Core::UI {

void NewbieOfferButton::Open() { Providers::NewbieOfferUIProvider::ShowOffer(); }

}  // namespace Core::UI
