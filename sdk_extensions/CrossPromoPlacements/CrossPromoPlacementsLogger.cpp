/*
 * Both functions read the debug switch at the time of the call, so a change applies from the next
 * message on; while it is off, errors are dropped too.
 */
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsLogger.h"

#include "engine/core/Log.h"
#include "sdk/Orvanta.h"

namespace Kestrow::OrvantaExternals::CrossPromoPlacements::CrossPromoPlacementsLogger {
void Log(const std::string& message) {
  if (Orvanta::debug()) Engine::Log::Info("[CrossPromoPlacements] " + message);
}
void LogError(const std::string& message) {
  if (Orvanta::debug()) Engine::Log::Error("[CrossPromoPlacements] " + message);
}
}  // namespace Kestrow::OrvantaExternals::CrossPromoPlacements::CrossPromoPlacementsLogger
