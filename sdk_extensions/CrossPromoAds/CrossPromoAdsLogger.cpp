#include "sdk_extensions/CrossPromoAds/CrossPromoAdsLogger.h"

#include "engine/core/Log.h"
#include "sdk/Orvanta.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds::CrossPromoAdsLogger {
void Log(const std::string& message) {
  if (Orvanta::debug()) Engine::Log::Info("[CrossPromoAds] " + message);
}
void LogError(const std::string& message) {
  if (Orvanta::debug()) Engine::Log::Error("[CrossPromoAds] " + message);
}
}  // namespace Kestrow::OrvantaExternals::CrossPromoAds::CrossPromoAdsLogger
