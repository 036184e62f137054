#pragma once
// The placements use the house adverts' picks and name form, and their connectivity test.
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsExtensions.h"
#include "sdk_extensions/CrossPromoAds/InternetConnectionChecker.h"

namespace Kestrow::OrvantaExternals::CrossPromoPlacements {
namespace CrossPromoPlacementsExtensions = CrossPromoAds::CrossPromoAdsExtensions;
namespace InternetConnectionChecker = CrossPromoAds::InternetConnectionChecker;
}  // namespace Kestrow::OrvantaExternals::CrossPromoPlacements
