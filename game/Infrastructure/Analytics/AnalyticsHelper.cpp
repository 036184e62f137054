#include "game/Infrastructure/Analytics/AnalyticsHelper.h"

#include "engine/core/Log.h"
#include "sdk/Orvanta.h"

namespace Infrastructure::Analytics {

namespace {

// The ids go in unquoted, as the dashboards read them.
std::string BaseContext(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  return "\"numID\": " + std::to_string(numId) + ", \"uniqueID\": " + uniqueID + ", \"currentTileID\": " + currentTileID;
}

void SendEvent(const std::string& eventName, const std::string& context) {
  Orvanta::SendEvent(eventName, context);
  Engine::Log::Info("<color=grey>SendEvent(" + eventName + " | " + context + ")</color>");
}

}  // namespace

void AnalyticsHelper::Addressaables::LoadFail(const std::string& bundleName) {
  // The name ends with the underscore and the bundle name goes in unquoted: the dashboards read
  // exactly this form.
  Orvanta::SendEvent("bundle_load_fail_", "\"bundle_name\": " + bundleName);
}

void AnalyticsHelper::CompleteSpendArea::Showed(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  SendEvent("complete_spend_area_showed", BaseContext(numId, uniqueID, currentTileID));
}

void AnalyticsHelper::CompleteSpendArea::Purchased(int numId, const std::string& uniqueID, const std::string& currentTileID) {
  SendEvent("complete_spend_area_purchased", BaseContext(numId, uniqueID, currentTileID));
}

}  // namespace Infrastructure::Analytics
