#pragma once
// The phone's package manager behind the Java bridge, simulated: the current activity hands out
// the package manager ("getPackageManager" gives its class name), whose "getApplicationInfo"
// (package name, flags) gives the application information of an installed package and throws
// NameNotFoundException for any other. Tests and the runner steer which packages are installed;
// every query is recorded.
#include <string>
#include <vector>

namespace Engine::Devices {

class PackageManager {
 public:
  static constexpr const char* kJavaClass = "android.content.pm.PackageManager";

  static void SetInstalled(const std::string& packageName, bool installed = true);
  static bool IsInstalled(const std::string& packageName);
  // Package names asked about with "getApplicationInfo", oldest first.
  static const std::vector<std::string>& queries();
  static void Reset();
};

void InstallPackageManagerSimulation();

}  // namespace Engine::Devices
