#include "game/Core/Offers/SnakeOffers/SnakeOffer.h"

#include "sdk/Orvanta.h"

namespace Core::Offers {

const std::optional<std::string>& SnakeOffer::RemoteSection() const { return Orvanta::remoteConfig().SnakeOfferData; }

}  // namespace Core::Offers
