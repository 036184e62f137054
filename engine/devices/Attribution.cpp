#include "engine/devices/Attribution.h"

#include "engine/devices/AdCalls.h"

namespace Engine::Devices {

namespace {
struct State {
  std::optional<Attribution::Config> config;
  std::map<std::string, std::string> globals;
  std::vector<Attribution::TrackedEvent> events;
  std::vector<Attribution::AdRevenue> revenues;
  Attribution::AttributionInfo attribution;
  bool attributionAvailable = true;
  std::string adid = "sim-attribution-device-id";
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void Attribution::Start(const Config& config) {
  AdCalls::Record("attribution", "Start", {config.environment, config.externalDeviceId});
  S().config = config;
}
bool Attribution::started() { return S().config.has_value(); }
void Attribution::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
  S().globals[key] = value;
}
void Attribution::TrackEvent(const TrackedEvent& event) { S().events.push_back(event); }
void Attribution::TrackAdRevenue(const AdRevenue& revenue) { S().revenues.push_back(revenue); }
std::string Attribution::DeviceId() { return S().adid; }
void Attribution::GetAdid(std::function<void(const std::string&)> callback) {
  AdCalls::Record("attribution", "GetAdid");
  AdCalls::Later(0.0, [callback] {
    if (callback) callback(S().adid);
  });
}
std::string& Attribution::adid() { return S().adid; }
void Attribution::GetAttribution(std::function<void(const AttributionInfo*)> callback, double delaySeconds) {
  AdCalls::Record("attribution", "GetAttribution");
  AdCalls::Later(delaySeconds, [callback] {
    if (!callback) return;
    // A copy: the steering may change while the answer is handled.
    const AttributionInfo info = S().attribution;
    callback(S().attributionAvailable ? &info : nullptr);
  });
}
bool& Attribution::attributionAvailable() { return S().attributionAvailable; }
const Attribution::Config* Attribution::config() { return S().config ? &*S().config : nullptr; }
const std::vector<Attribution::TrackedEvent>& Attribution::events() { return S().events; }
const std::vector<Attribution::AdRevenue>& Attribution::adRevenues() { return S().revenues; }
const std::map<std::string, std::string>& Attribution::globalCallbackParameters() { return S().globals; }
Attribution::AttributionInfo& Attribution::attribution() { return S().attribution; }
void Attribution::Reset() { S() = State{}; }

}  // namespace Engine::Devices
