#include "game/Infrastructure/Analytics/AnalyticsHelper.h"

#include "engine/core/Log.h"
#include "sdk/Orvanta.h"

namespace Infrastructure::Analytics {

namespace {

// The context most families send; the two texts go in as they are, without quotes.
std::string BaseContext(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  return "\"numID\": " + std::to_string(numId) + ", \"uniqueID\": " + uniqueID + ", \"currentTileID\": " + currentTileID;
}

void Send(const std::string& name, const std::string& context) {
  Orvanta::SendEvent(name, context);
  Engine::Log::Info("<color=grey>SendEvent(" + name + " | " + context + ")</color>");
}

}  // namespace

void AnalyticsHelper::BusinessTimer::Showed(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  Send("business_timer_showed", BaseContext(numId, uniqueID, currentTileID));
}

void AnalyticsHelper::BusinessTimer::Skipped(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  Send("business_timer_skipped", BaseContext(numId, uniqueID, currentTileID));
}

void AnalyticsHelper::BusinessTimer::Finished(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  Send("business_timer_finished", BaseContext(numId, uniqueID, currentTileID));
}

void AnalyticsHelper::Addressaables::LoadFail(const std::string& bundleName) {
  // The name ends with the underscore and the bundle name goes in unquoted: the dashboards read
  // exactly this form.
  Orvanta::SendEvent("bundle_load_fail_", "\"bundle_name\": " + bundleName);
}

}  // namespace Infrastructure::Analytics
