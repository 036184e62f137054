#pragma once
// What every target shares: quiet logs, and the input cut into a few texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Fuzz {

// Log lines cost time and say nothing here; faults show as sanitizer reports or traps.
inline void Quiet() {
  static const bool done = [] {
    Engine::Log::SetConsoleEnabled(false);
    return true;
  }();
  (void)done;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input split at NUL bytes, so one input can carry a format and its arguments.
inline std::vector<std::string_view> Parts(std::string_view text, size_t most) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < most) {
    const size_t nul = text.find('\0');
    if (nul == std::string_view::npos) break;
    parts.push_back(text.substr(0, nul));
    text.remove_prefix(nul + 1);
  }
  parts.push_back(text);
  return parts;
}

// A fault in an invariant the parser promises.
inline void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace Fuzz
