#pragma once
// The placements' download cache: folder "crosspromo_placements", stamps
// "crosspromo_placements_lastModified_" + path, and the decoding of a cached picture.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "sdk_extensions/CrossPromoAds/PromotionCache.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsLogger.h"

namespace Kestrow::OrvantaExternals::CrossPromoPlacements {

struct CrossPromoPlacementsCacheKind {
  static constexpr const char* kFolderName = "crosspromo_placements";
  static constexpr const char* kStampPrefix = "crosspromo_placements_lastModified_";
  static void Log(const std::string& message) { CrossPromoPlacementsLogger::Log(message); }
  static void LogError(const std::string& message) { CrossPromoPlacementsLogger::LogError(message); }
};

class CrossPromoPlacementsIO : public PromotionCache::IO<CrossPromoPlacementsCacheKind> {
 public:
  // The cached picture as a sprite over the whole texture, pivot at the centre; none when the
  // file is missing or does not decode.
  static std::shared_ptr<Engine::Rendering::Sprite> LoadSprite(const std::string& filePath);
};

}  // namespace Kestrow::OrvantaExternals::CrossPromoPlacements
