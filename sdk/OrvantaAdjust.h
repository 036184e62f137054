#pragma once
// The attribution wrapper: starts the attribution SDK with the remote app token, reads the install
// attribution once per run, 5 s after the SDK is initialized, and when its network is not the
// stored source stores it as the SDK's attribution values (they travel with every later event),
// reports it as "conversion_data" and applies the campaign's advert timings.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Json.h"
#include "engine/devices/Attribution.h"
#include "engine/routines/Routine.h"

namespace OrvantaSpace {

// The social network's install referrer, a JSON text inside the attribution.
struct FbInstallReferrerData {
  std::string fb_install_referrer_publisher_platform;
  std::string fb_install_referrer_campaign_group_name;
  std::string fb_install_referrer_adgroup_name;
  ENGINE_JSON_FIELDS(FbInstallReferrerData, fb_install_referrer_publisher_platform,
                     fb_install_referrer_campaign_group_name, fb_install_referrer_adgroup_name)
};

// The context of "conversion_data".
struct AttributionRawData {
  std::string adid;
  std::string network;
  std::string adgroup;
  std::string campaign;
  std::string creative;
  std::string clickLabel;
  std::string trackerName;
  std::string trackerToken;
  std::string costType;
  double costAmount = 0.0;
  std::string costCurrency;
  std::string fbInstallReferrer;
  int tryCount = 0;
  ENGINE_JSON_FIELDS(AttributionRawData, adid, network, adgroup, campaign, creative, clickLabel, trackerName,
                     trackerToken, costType, costAmount, costCurrency, fbInstallReferrer, tryCount)
};

class OrvantaAdjust : public Engine::Behaviour {
 public:
  using AttributionInfo = Engine::Devices::Attribution::AttributionInfo;
  static constexpr const char* kObjectName = "Adjust";
  // Real seconds between the SDK's start and the one attribution request.
  static constexpr float kAttributionDelaySeconds = 5.0f;

  static inline Engine::Ptr<OrvantaAdjust> adjustInstance;

  // Creates the persistent "Adjust" and starts the wrapper's routine on it.
  static void Init();
  // Stores and reports one attribution; false when its social referrer cannot be read.
  static bool SendAttributionToOrvanta(const AttributionInfo& attribution, int tryCount);

  static void ResetForNewRun();

 private:
  Engine::Routine SendAdjustRoutine();
  Engine::Routine TryToGetAttribution();
};

}  // namespace OrvantaSpace
