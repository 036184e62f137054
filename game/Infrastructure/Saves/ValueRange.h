#pragma once
// Saved and served numbers that index, count or time something, held against the range the game
// can use: one outside it is replaced, with one line that names where it came from (a saved key or
// a served section), the field, what it held and what is used instead.
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/dotnet/Format.h"

namespace Core::Infrastructure::Saves {

// True when `value` lies in [min, max]; otherwise `value` becomes `fallback` and the line is logged.
template <class T>
bool KeepInRange(std::string_view source, std::string_view field, T& value, T min, T max, T fallback) {
  if (value >= min && value <= max) return true;
  Engine::Log::Warning(std::string(source) + ": " + std::string(field) + " " + Engine::Format("{0}", value) +
                       " is out of range (" + Engine::Format("{0}", min) + " to " + Engine::Format("{0}", max) + "); " +
                       Engine::Format("{0}", fallback) + " is used.");
  value = fallback;
  return false;
}

// The source of a saved record's line: Saved "key".
inline std::string SavedSource(std::string_view key) { return "Saved \"" + std::string(key) + "\""; }
// The source of a served section's line: Served Section, or Served Section "entry" for one entry of it.
inline std::string ServedSource(std::string_view section, std::string_view entry = {}) {
  return "Served " + std::string(section) + (entry.empty() ? std::string() : " \"" + std::string(entry) + "\"");
}

}  // namespace Core::Infrastructure::Saves
