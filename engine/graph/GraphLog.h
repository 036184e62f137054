#pragma once
// One place where this module writes to the log.
#include <string>

namespace Engine::Graph::detail {
void LogWarning(const std::string& text);
void LogError(const std::string& text);
}  // namespace Engine::Graph::detail
