#include "sdk_extensions/CrossPromoAds/InternetConnectionChecker.h"

#include "engine/net/Http.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds::InternetConnectionChecker {
bool HasConnection() {
  return Engine::Net::Network::internetReachability() != Engine::Net::NetworkReachability::NotReachable;
}
}  // namespace Kestrow::OrvantaExternals::CrossPromoAds::InternetConnectionChecker
