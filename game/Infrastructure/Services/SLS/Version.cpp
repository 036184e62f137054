#include "game/Infrastructure/Services/SLS/Version.h"

#include "game/Infrastructure/Services/SLS/DataTransferVersionsHolder.h"
#include "game/Infrastructure/Services/SLS/VersionSetterHelper.h"

namespace Infrastructure::Services {

Version::Version(std::string_view text) : Version(VersionSetterHelper::GetVersionData(text)) {}

Version::Version(const std::vector<int>& components) {
  if (components.empty()) return;
  Major = VersionSetterHelper::GetVersionNumber(components, DataTransferVersionsHolder::Major, 1);
  Minor = VersionSetterHelper::GetVersionNumber(components, DataTransferVersionsHolder::Minor, 0);
  Patch = VersionSetterHelper::GetVersionNumber(components, DataTransferVersionsHolder::Patch, 0);
}

bool Version::TryParse(std::string_view text, Version& out) {
  std::vector<int> numbers;
  if (!VersionSetterHelper::TryGetVersionData(text, numbers)) return false;
  out = Version(numbers);
  return true;
}

int Version::Compare(const Version& versionL, const Version& versionR) {
  auto sign = [](int l, int r) { return l < r ? -1 : (l > r ? 1 : 0); };
  if (int c = sign(versionL.Major, versionR.Major)) return c;
  if (int c = sign(versionL.Minor, versionR.Minor)) return c;
  return sign(versionL.Patch, versionR.Patch);
}

}  // namespace Infrastructure::Services
