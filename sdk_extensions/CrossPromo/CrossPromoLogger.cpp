/*
 * Both functions read the debug switch on every call, so a change of the switch takes effect from
 * the next message on.
 */
#include "sdk_extensions/CrossPromo/CrossPromoLogger.h"

#include "engine/core/Log.h"
#include "sdk/Orvanta.h"

namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoLogger {
void Log(const std::string& message) {
  if (Orvanta::debug()) Engine::Log::Info("[CrossPromo] " + message);
}
void LogError(const std::string& message) {
  if (Orvanta::debug()) Engine::Log::Error("[CrossPromo] " + message);
}
}  // namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoLogger
