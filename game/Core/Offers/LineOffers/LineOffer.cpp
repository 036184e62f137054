/*
 * Points the shared staged-offer rules at the remote config's LineOfferData section.
 */
#include "game/Core/Offers/LineOffers/LineOffer.h"

#include "sdk/Orvanta.h"

namespace Core::Offers {

const std::optional<std::string>& LineOffer::RemoteSection() const { return Orvanta::remoteConfig().LineOfferData; }

}  // namespace Core::Offers
