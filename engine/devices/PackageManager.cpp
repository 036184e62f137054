/*
 * Answers "getApplicationInfo" from a set of installed package names that is filled through
 * SetInstalled. The handler and the static methods share one process-wide state: the set decides
 * between an answer and a NameNotFoundException, and the query list grows with each lookup.
 * InstallPackageManagerSimulation registers the handler with the bridge.
 */
#include "engine/devices/PackageManager.h"

#include <memory>
#include <set>

#include "engine/devices/JavaBridge.h"

namespace Engine::Devices {

namespace {
struct State {
  std::set<std::string> installed;
  std::vector<std::string> queries;
};
State& S() {
  static State state;
  return state;
}

class PackageManagerSim final : public NativeClassSimulation {
 public:
  JavaValue CallStatic(const std::string& method, const std::vector<JavaValue>& args) override {
    if (method != "getApplicationInfo")
      throw JavaException(std::string("java.lang.NoSuchMethodError: ") + PackageManager::kJavaClass + "." + method);
    // A missing or non-text first argument counts as the empty package name.
    const auto* name = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
    const std::string packageName = name ? *name : std::string();
    // Recorded before the check, so lookups that throw are listed too.
    S().queries.push_back(packageName);
    if (!PackageManager::IsInstalled(packageName))
      throw JavaException("android.content.pm.PackageManager$NameNotFoundException: " + packageName);
    return "ApplicationInfo{" + packageName + "}";
  }
  JavaValue GetStatic(const std::string& field) override {
    throw JavaException(std::string("java.lang.NoSuchFieldError: ") + PackageManager::kJavaClass + "." + field);
  }
};
}  // namespace

void PackageManager::SetInstalled(const std::string& packageName, bool installed) {
  if (installed) {
    S().installed.insert(packageName);
  } else {
    // Erasing a name that is not in the set does nothing.
    S().installed.erase(packageName);
  }
}

// Asking here directly leaves queries() unchanged.
bool PackageManager::IsInstalled(const std::string& packageName) { return S().installed.count(packageName) > 0; }

const std::vector<std::string>& PackageManager::queries() { return S().queries; }

void PackageManager::Reset() { S() = State{}; }

void InstallPackageManagerSimulation() {
  JavaBridge::Register(PackageManager::kJavaClass, std::make_shared<PackageManagerSim>());
}

}  // namespace Engine::Devices
