/*
 * Both forms delegate to the adverts module's FirstPartJoined and differ only in the joining
 * character: an underscore for the tracking link's campaign, a space for the title.
 */
#include "sdk_extensions/CrossPromo/CrossPromoExtensions.h"

#include "sdk_extensions/CrossPromoAds/CrossPromoAdsExtensions.h"

namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoExtensions {

std::string ConvertToUnderscoreFormat(const std::string& input) {
  return CrossPromoAds::CrossPromoAdsExtensions::FirstPartJoined(input, '_');
}

std::string GetShortTitle(const std::string& input) {
  return CrossPromoAds::CrossPromoAdsExtensions::FirstPartJoined(input, ' ');
}

}  // namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoExtensions
