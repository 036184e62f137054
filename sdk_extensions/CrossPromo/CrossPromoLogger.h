#pragma once
// The cross-promotion's log: "[CrossPromo] " + message, only while the SDK's debug switch is on.
#include <string>

namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoLogger {
void Log(const std::string& message);
void LogError(const std::string& message);
}  // namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoLogger
