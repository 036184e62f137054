/*
 * Asks the Java side for a package's application info and takes a non-empty answer as installed.
 * No result is kept, so each call crosses the bridge again and can notice a game installed since
 * the last one.
 */
#include "sdk_extensions/CrossPromo/CrossPromoPackageChecker.h"

#include <exception>

#include "engine/devices/JavaBridge.h"
#include "engine/devices/PublisherPlugin.h"

namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoPackageChecker {

bool IsAppInstalled(const std::string& packageName) {
  try {
    const Engine::Devices::JavaClass activity(Engine::Devices::PublisherPlugin::kActivityClass);
    const Engine::Devices::JavaClass packageManager(activity.CallStaticString("getPackageManager"));
    return !packageManager.CallStaticString("getApplicationInfo", {packageName, int64_t{0}}).empty();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace Kestrow::OrvantaExternals::CrossPromo::CrossPromoPackageChecker
