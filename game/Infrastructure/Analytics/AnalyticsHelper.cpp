#include "game/Infrastructure/Analytics/AnalyticsHelper.h"

#include "sdk/Orvanta.h"

namespace Infrastructure::Analytics {

void AnalyticsHelper::Addressaables::LoadFail(const std::string& bundleName) {
  // The name ends with the underscore and the bundle name goes in unquoted: the dashboards read
  // exactly this form.
  Orvanta::SendEvent("bundle_load_fail_", "\"bundle_name\": " + bundleName);
}

}  // namespace Infrastructure::Analytics
