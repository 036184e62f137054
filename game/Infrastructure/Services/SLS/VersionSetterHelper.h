#pragma once
// Reading dotted application versions ("1.0.3") into their numbers.
#include <string_view>
#include <vector>

namespace Infrastructure::Services {

class VersionSetterHelper {
 public:
  // The numbers between the dots (empty parts skipped); {1, 0, 0} when there are none. A text with
  // a part that is not a decimal integer gives no numbers at all and a log line.
  static std::vector<int> GetVersionData(std::string_view currentVersion);
  // Like GetVersionData without the log, telling whether every part was a decimal integer and at
  // least one was present.
  static bool TryGetVersionData(std::string_view currentVersion, std::vector<int>& numbers);
  // The element at `index`, or `defaultValue` when the array is shorter.
  static int GetVersionNumber(const std::vector<int>& array, int index, int defaultValue);
};

}  // namespace Infrastructure::Services
