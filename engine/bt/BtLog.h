#pragma once
// One place where this module writes to the log.
#include <string>

namespace Engine::Bt::detail {
void LogWarning(const std::string& text);
}  // namespace Engine::Bt::detail
