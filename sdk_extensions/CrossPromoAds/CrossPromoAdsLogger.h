#pragma once
// The house adverts' log: "[CrossPromoAds] " + message, only while the SDK's debug switch is on.
#include <string>

namespace Kestrow::OrvantaExternals::CrossPromoAds::CrossPromoAdsLogger {
void Log(const std::string& message);
void LogError(const std::string& message);
}  // namespace Kestrow::OrvantaExternals::CrossPromoAds::CrossPromoAdsLogger
