/*
 * Hands graph warnings and errors to the engine Log with their text unchanged.
 */
#include "engine/graph/GraphLog.h"

#include "engine/core/Log.h"

namespace Engine::Graph::detail {
void LogWarning(const std::string& text) { Log::Warning(text); }
void LogError(const std::string& text) { Log::Error(text); }
}  // namespace Engine::Graph::detail
