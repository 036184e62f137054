/*
 * Starts the attribution SDK once the publisher SDK is up and passes on what it learns about the
 * install's origin. Init makes a lasting object whose first routine waits for initialization,
 * configures and starts attribution and asks for the adid; a second routine then waits and
 * requests the attribution. If its network differs from the stored source,
 * SendAttributionToOrvanta reports it, sends the raw values as an event and applies the campaign's
 * advert timing.
 */
#include "sdk/OrvantaAdjust.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "sdk/OrvantaManager.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace OrvantaSpace {

namespace {
using Engine::Devices::Attribution;
}  // namespace

// Each call makes another object with its own routine, so it belongs once in a run. The object is
// kept across scene loads because its routines wait over many frames.
void OrvantaAdjust::Init() {
  auto go = Engine::GameObject::Create(kObjectName);
  Engine::World::Current().DontDestroyOnLoad(go.get());
  adjustInstance = go->AddComponent<OrvantaAdjust>();
  adjustInstance->StartCoroutine(adjustInstance->SendAdjustRoutine());
}

Engine::Routine OrvantaAdjust::SendAdjustRoutine() {
  while (!OrvantaManager::initialized) co_await Engine::NextFrame{};
  Attribution::AddGlobalCallbackParameter("app_version", OrvantaManager::appVersion);
  const std::string& appToken = OrvantaRemoteConfig::gameSettings.adjust_id;
  OrvantaManager::SendEvent("attribution_start", appToken);
  Attribution::Config config;
  config.appToken = appToken;
  config.environment = "production";
  config.externalDeviceId = OrvantaManager::deviceId;
  config.sendInBackground = true;
  config.costDataInAttribution = true;
  Attribution::Start(config);
  Attribution::GetAdid([](const std::string& adid) {
    if (adid.empty()) {
      Engine::Log::Warning("[Orvanta Adjust] Failed to retrieve Adjust Adid: Adid is null or empty.");
      return;
    }
    // Stored with the next attribution.
    OrvantaManager::externalDeviceId = adid;
  });
  StartCoroutine(TryToGetAttribution());
}

Engine::Routine OrvantaAdjust::TryToGetAttribution() {
  co_await Engine::WaitForSecondsRealtime{kAttributionDelaySeconds};
  Attribution::GetAttribution(
      [](const AttributionInfo* attribution) {
        if (!attribution) {
          Engine::Log::Error("Adjust attribution is null.");
          return;
        }
        Engine::Log::Info("Adjust attribution retrieved: " + attribution->network);
        if (OrvantaManager::source != attribution->network) SendAttributionToOrvanta(*attribution, 0);
      },
      0.0);
}

bool OrvantaAdjust::SendAttributionToOrvanta(const AttributionInfo& attribution, int tryCount) {
  std::string source = attribution.network;
  std::string campaign = attribution.campaign;
  std::string creative = attribution.creative;
  // A referrer replaces source, campaign and creative together. Unreadable JSON returns before
  // anything is sent, so neither the attribution, the "conversion_data" event nor the timing
  // settings follow.
  if (!attribution.fbInstallReferrer.empty()) {
    FbInstallReferrerData referrer;
    if (!Engine::RecordJson::FromJsonOverwrite(attribution.fbInstallReferrer, referrer)) {
      Engine::Log::Error("[Orvanta Adjust] The install referrer is not readable JSON; the attribution is not stored.");
      return false;
    }
    // "unknown" becomes "fb_unknown"; another platform, such as "instagram", is passed on as it
    // is.
    source = referrer.fb_install_referrer_publisher_platform == "unknown"
                 ? std::string("fb_unknown")
                 : referrer.fb_install_referrer_publisher_platform;
    campaign = referrer.fb_install_referrer_campaign_group_name;
    creative = referrer.fb_install_referrer_adgroup_name;
  }
  OrvantaManager::SendAttribution(source, campaign, creative, attribution.trackerToken,
                                  OrvantaManager::externalDeviceId, attribution.adgroup);

  // The raw record keeps the attribution's own network, campaign and creative, even where the
  // referrer replaced them above.
  AttributionRawData raw;
  raw.adid = OrvantaManager::externalDeviceId;
  raw.network = attribution.network;
  raw.adgroup = attribution.adgroup;
  raw.campaign = attribution.campaign;
  raw.creative = attribution.creative;
  raw.clickLabel = attribution.clickLabel;
  raw.trackerName = attribution.trackerName;
  raw.trackerToken = attribution.trackerToken;
  raw.costType = attribution.costType;
  // A missing cost is written as 0, so the event does not tell it from a cost of zero.
  raw.costAmount = attribution.costAmount.value_or(0.0);
  raw.costCurrency = attribution.costCurrency;
  raw.fbInstallReferrer = attribution.fbInstallReferrer;
  raw.tryCount = tryCount;
  OrvantaManager::SendEvent("conversion_data", Engine::RecordJson::ToJson(raw));

  // The attribution's own campaign name, not the referrer's.
  OrvantaRemoteConfig::UpdateCampaignTimeSettings(OrvantaRemoteConfig::adsConfig.additional_time_settings,
                                                  attribution.campaign);
  OrvantaManager::SendEventAfterInit("ads_timing_config", OrvantaRemoteConfig::statusOfAdsTimeConfig);
  return true;
}

// Drops the reference held here; the next Init makes a new object.
void OrvantaAdjust::ResetForNewRun() { adjustInstance.reset(); }

}  // namespace OrvantaSpace
