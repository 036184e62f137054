/*
 * Forwards the module's warnings to the engine log.
 */
#include "engine/bt/BtLog.h"

#include "engine/core/Log.h"

namespace Engine::Bt::detail {
void LogWarning(const std::string& text) { Log::Warning(text); }
}  // namespace Engine::Bt::detail
