#pragma once
// Joins strings the way the translation files list their columns.
#include <string>
#include <vector>

namespace Core::Localization::StringExtensions {

// The elements with "," between them.
inline std::string ToStringArray(const std::vector<std::string>& strings) {
  std::string joined;
  for (size_t i = 0; i < strings.size(); ++i) {
    if (i > 0) joined += ",";
    joined += strings[i];
  }
  return joined;
}

}  // namespace Core::Localization::StringExtensions
