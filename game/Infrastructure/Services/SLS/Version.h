#pragma once
// An application version, major.minor.patch, compared part by part.
#include <string_view>
#include <vector>

namespace Infrastructure::Services {

class Version {
 public:
  int Major = 1;
  int Minor = 0;
  int Patch = 0;

  Version() = default;
  // A dotted text; further numbers after the third are ignored.
  explicit Version(std::string_view text);
  // The first three elements; missing ones keep 1.0.0's.
  explicit Version(const std::vector<int>& components);

  // False, leaving `out` alone, when the text is not a dotted row of decimal numbers.
  static bool TryParse(std::string_view text, Version& out);

  // -1, 0 or 1 by Major, then Minor, then Patch.
  static int Compare(const Version& versionL, const Version& versionR);
  bool operator<(const Version& other) const { return Compare(*this, other) < 0; }
  bool operator>(const Version& other) const { return Compare(*this, other) > 0; }
};

}  // namespace Infrastructure::Services
