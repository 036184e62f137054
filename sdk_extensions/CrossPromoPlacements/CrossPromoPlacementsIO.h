#pragma once
// The placements' download cache: folder "crosspromo_placements", stamps
// "crosspromo_placements_lastModified_" + path, and the decoding of a cached picture.
#include <string>

#include "sdk_extensions/CrossPromoAds/PromotionCache.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsLogger.h"

namespace Kestrow::OrvantaExternals::CrossPromoPlacements {

struct CrossPromoPlacementsCacheKind {
  static constexpr const char* kFolderName = "crosspromo_placements";
  static constexpr const char* kStampPrefix = "crosspromo_placements_lastModified_";
  static void Log(const std::string& message) { CrossPromoPlacementsLogger::Log(message); }
  static void LogError(const std::string& message) { CrossPromoPlacementsLogger::LogError(message); }
};

using CrossPromoPlacementsIO = PromotionCache::IO<CrossPromoPlacementsCacheKind>;

}  // namespace Kestrow::OrvantaExternals::CrossPromoPlacements
