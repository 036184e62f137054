#pragma once
// The house adverts' download cache: folder "crosspromo_ads", stamps "crosspromo_ads_lastModified_" + path.
#include <string>

#include "sdk_extensions/CrossPromoAds/CrossPromoAdsLogger.h"
#include "sdk_extensions/CrossPromoAds/PromotionCache.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds {

struct CrossPromoAdsCacheKind {
  static constexpr const char* kFolderName = "crosspromo_ads";
  static constexpr const char* kStampPrefix = "crosspromo_ads_lastModified_";
  static void Log(const std::string& message) { CrossPromoAdsLogger::Log(message); }
  static void LogError(const std::string& message) { CrossPromoAdsLogger::LogError(message); }
};

using CrossPromoAdsIO = PromotionCache::IO<CrossPromoAdsCacheKind>;

}  // namespace Kestrow::OrvantaExternals::CrossPromoAds
