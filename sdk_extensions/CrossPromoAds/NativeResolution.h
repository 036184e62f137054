#pragma once
// The main display's native (system) height in pixels.
namespace Kestrow::OrvantaExternals::CrossPromoAds {
class NativeResolution {
 public:
  static int NativeHeight();
  static int GetNativeScreenHeight();
};
}  // namespace Kestrow::OrvantaExternals::CrossPromoAds
