#include "game/Infrastructure/Services/SLS/VersionSetterHelper.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"

namespace Infrastructure::Services {

bool VersionSetterHelper::TryGetVersionData(std::string_view currentVersion, std::vector<int>& numbers) {
  numbers.clear();
  size_t start = 0;
  while (start <= currentVersion.size()) {
    size_t dot = currentVersion.find('.', start);
    if (dot == std::string_view::npos) dot = currentVersion.size();
    std::string_view part = currentVersion.substr(start, dot - start);
    if (!part.empty()) {
      int n = 0;
      auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
      // Digits only: a sign or a number too large for an int is not a version part.
      const bool digits = part.find_first_not_of("0123456789") == std::string_view::npos;
      if (!digits || ec != std::errc() || end != part.data() + part.size()) {
        numbers.clear();
        return false;
      }
      numbers.push_back(n);
    }
    start = dot + 1;
  }
  return !numbers.empty();
}

std::vector<int> VersionSetterHelper::GetVersionData(std::string_view currentVersion) {
  std::vector<int> numbers;
  if (TryGetVersionData(currentVersion, numbers)) return numbers;
  // Nothing between the dots at all: the first version.
  if (currentVersion.find_first_not_of('.') == std::string_view::npos) return {1, 0, 0};
  Engine::Log::Warning("Version text \"" + std::string(currentVersion) + "\" is not a dotted number; 1.0.0 is used.");
  return {};
}

int VersionSetterHelper::GetVersionNumber(const std::vector<int>& array, int index, int defaultValue) {
  if (index < 0 || static_cast<size_t>(index) >= array.size()) return defaultValue;
  return array[static_cast<size_t>(index)];
}

}  // namespace Infrastructure::Services
