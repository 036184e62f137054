#pragma once
// The cross-promotion's media cache: folder "crosspromo" of the temporary cache. A cached file is
// used for as long as it exists, so a download is only ever a first, plain one.
#include <string>

#include "sdk_extensions/CrossPromo/CrossPromoLogger.h"
#include "sdk_extensions/CrossPromoAds/PromotionCache.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

struct CrossPromoCacheKind {
  static constexpr const char* kFolderName = "crosspromo";
  static constexpr const char* kStampPrefix = "crosspromo_lastModified_";
  static void Log(const std::string& message) { CrossPromoLogger::Log(message); }
  static void LogError(const std::string& message) { CrossPromoLogger::LogError(message); }
};

using CrossPromoIO = PromotionCache::IO<CrossPromoCacheKind>;

}  // namespace Kestrow::OrvantaExternals::CrossPromo
