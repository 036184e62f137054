#include "sdk_extensions/CrossPromoAds/NativeResolution.h"

#include "engine/devices/DeviceInfo.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds {
int NativeResolution::NativeHeight() { return Engine::Devices::DeviceInfo::nativeScreenHeight(); }
int NativeResolution::GetNativeScreenHeight() { return NativeHeight(); }
}  // namespace Kestrow::OrvantaExternals::CrossPromoAds
