#pragma once
// Whether the platform reports the network as reachable by any means.
namespace Kestrow::OrvantaExternals::CrossPromoAds::InternetConnectionChecker {
bool HasConnection();
}  // namespace Kestrow::OrvantaExternals::CrossPromoAds::InternetConnectionChecker
