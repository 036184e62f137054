#pragma once
// The placements' log: "[CrossPromoPlacements] " + message, only while the SDK's debug switch is on.
#include <string>

namespace Kestrow::OrvantaExternals::CrossPromoPlacements::CrossPromoPlacementsLogger {
void Log(const std::string& message);
void LogError(const std::string& message);
}  // namespace Kestrow::OrvantaExternals::CrossPromoPlacements::CrossPromoPlacementsLogger
