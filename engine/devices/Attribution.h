#pragma once
// The attribution SDK, simulated: start (app token, environment, external device id, background
// sending, cost data), a global callback parameter, events with a token, partner parameters,
// revenue and transaction id, advert revenue records, its device id and the install attribution
// answered later (or never, when steered so). Every call is recorded in its own lists (the app token kept apart).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Devices {

class Attribution {
 public:
  struct Config {
    std::string appToken;
    std::string environment;
    std::string externalDeviceId;
    bool sendInBackground = false;
    bool costDataInAttribution = false;
  };
  struct TrackedEvent {
    std::string token;
    std::map<std::string, std::string> partnerParameters;
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;
  };
  struct AdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string placement;
    std::optional<int> impressionsCount;
  };
  // Where the install came from, as the attribution servers answer it.
  struct AttributionInfo {
    std::string trackerToken = "sim_tracker";
    std::string trackerName = "Organic";
    std::string network = "Organic";
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
    // The social network's install referrer (a JSON text), when the install came from it.
    std::string fbInstallReferrer;
  };

  static void Start(const Config& config);
  static bool started();
  static void AddGlobalCallbackParameter(const std::string& key, const std::string& value);
  static void TrackEvent(const TrackedEvent& event);
  static void TrackAdRevenue(const AdRevenue& revenue);
  static std::string DeviceId();
  // The SDK's device id, answered in a later update (empty when steered so).
  static void GetAdid(std::function<void(const std::string&)> callback);
  static std::string& adid();
  // The install attribution arrives after `delaySeconds` of real time; none when the servers have
  // none (`attributionAvailable` off).
  static void GetAttribution(std::function<void(const AttributionInfo*)> callback, double delaySeconds = 1.0);
  static bool& attributionAvailable();

  static const std::vector<TrackedEvent>& events();
  static const std::vector<AdRevenue>& adRevenues();
  static const std::map<std::string, std::string>& globalCallbackParameters();
  static const Config* config();
  static AttributionInfo& attribution();
  static void Reset();
};

}  // namespace Engine::Devices
