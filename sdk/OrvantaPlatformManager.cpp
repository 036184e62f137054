#include "sdk/OrvantaPlatformManager.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/devices/PublisherPlugin.h"
#include "sdk/OrvantaManager.h"
#include "sdk/OrvantaRemoteConfig.h"
#include "sdk/OrvantaSendEventJson.h"
#include "sdk/OrvantaText.h"

namespace OrvantaSpace {

using Engine::Devices::JavaClass;
using Engine::Devices::JavaValue;
using Engine::Devices::PublisherPlugin;

const JavaClass& OrvantaPlatformManager::Wrapper() {
  static const JavaClass handle(PublisherPlugin::kWrapperClass);
  return handle;
}
const JavaClass& OrvantaPlatformManager::OrvantaJava() {
  static const JavaClass handle(PublisherPlugin::kJavaClass);
  return handle;
}
const JavaClass& OrvantaPlatformManager::OrvantaActivity() {
  static const JavaClass handle(PublisherPlugin::kActivityClass);
  return handle;
}

std::string OrvantaPlatformManager::TruncateContextIfNeeded(const std::string& context, size_t maxLength) {
  if (context.size() <= maxLength || Text::CharCount(context) <= maxLength) return context;
  return Text::FirstChars(context, maxLength) + " [Max context length " + std::to_string(maxLength) + " chars reached]";
}

std::string OrvantaPlatformManager::BuildEventJson(int level, int stage, const std::string& context,
                                                   const std::string& placement, const std::string& adNetwork,
                                                   const std::string& networkPlacementID, double revenue,
                                                   bool batchMode) {
  using M = OrvantaManager;
  OrvantaSendEventJson record;
  record.level = level;
  record.stage = stage;
  record.context = TruncateContextIfNeeded(context, kMaxContextLength);
  record.placement = placement;
  record.ad_network = adNetwork;
  record.network_placement_id = networkPlacementID;
  if (revenue > -1.0) record.revenue = revenue;
  record.batch_mode = batchMode;
  record.app_ver = M::appVersion;
  record.device = M::device;
  record.device_id = M::deviceId;
  record.device_idfa = M::deviceIDFA;
  record.device_os = M::deviceOS;
  record.source = M::source;
  record.campaign = M::campaign;
  record.creative = M::creative;
  record.tracker = M::tracker;
  record.external_device_id = M::externalDeviceId;
  record.source_app_id = M::sourceAppId;
  record.init_app_ver = M::firstGameInstallAppVersion;
  record.init_ts = M::firstGameInstallTime;
  record.bundle_id = Engine::Devices::DeviceInfo::applicationIdentifier();
  record.play_time = Engine::PlayerPrefs::GetInt("orvanta_play_time", 0);
  record.install_store = M::installStore;
  return Engine::RecordJson::ToJson(record);
}

void OrvantaPlatformManager::SendEvent(const std::string& eventName, int level, int stage, const std::string& context,
                                       const std::string& fps, const std::string& placement,
                                       const std::string& adNetwork, const std::string& networkPlacementID,
                                       double revenue, bool batchMode) {
  if (IsEmptyEventName(eventName)) return;
  if (HoldDepth() > 0) {
    Held().push_back([=] {
      SendEvent(eventName, level, stage, context, fps, placement, adNetwork, networkPlacementID, revenue, batchMode);
    });
    return;
  }
  if (!OrvantaManager::initialized) {
    // The identity and the remote switch are known only then; the sender's values are kept.
    AfterStartup([=] {
      SendEvent(eventName, level, stage, context, fps, placement, adNetwork, networkPlacementID, revenue, batchMode);
    });
    return;
  }
  if (OrvantaRemoteConfig::gameInternalSettings.events_disable_all) return;
  const std::string json =
      BuildEventJson(level, stage, context, placement, adNetwork, networkPlacementID, revenue, batchMode);
  SendEventAndroid(eventName, json, fps);
  if (OrvantaRemoteConfig::debug) Engine::Log::Info("[Orvanta] " + eventName + ", json: " + json);
}

std::vector<std::function<void()>>& OrvantaPlatformManager::Pending() {
  static std::vector<std::function<void()>> pending;
  return pending;
}

void OrvantaPlatformManager::AfterStartup(std::function<void()> send) {
  if (OrvantaManager::initialized) {
    send();
    return;
  }
  Pending().push_back(std::move(send));
}

std::vector<std::function<void()>>& OrvantaPlatformManager::Held() {
  static std::vector<std::function<void()>> held;
  return held;
}

int& OrvantaPlatformManager::HoldDepth() {
  static int depth = 0;
  return depth;
}

OrvantaPlatformManager::HeldEvents::HeldEvents() { ++HoldDepth(); }

OrvantaPlatformManager::HeldEvents::~HeldEvents() {
  if (HoldDepth() > 0 && --HoldDepth() > 0) return;
  std::vector<std::function<void()>> held;
  held.swap(Held());
  RunAll(held);
}

void OrvantaPlatformManager::SendPendingEvents() {
  // Taken first: what a send raises (an exception report) is not sent twice.
  std::vector<std::function<void()>> pending;
  pending.swap(Pending());
  RunAll(pending);
}

void OrvantaPlatformManager::RunAll(std::vector<std::function<void()>>& sends) {
  for (const auto& send : sends) {
    // One failing native call must not lose the rest, nor end the start-up.
    try {
      send();
    } catch (const std::exception& ex) {
      Engine::Log::Error(std::string("Orvanta: a waiting event could not be sent: ") + ex.what());
    }
  }
}

void OrvantaPlatformManager::ResetForNewRun() {
  Pending().clear();
  Held().clear();
  HoldDepth() = 0;
}

void OrvantaPlatformManager::SendEventAndroid(const std::string& eventName, const std::string& json,
                                              const std::string& fps) {
  OrvantaJava().CallStatic("SendEvent", {eventName, json, fps});
}

void OrvantaPlatformManager::Init(const std::string& appToken, const std::string& gameId) {
  OrvantaJava().CallStatic("Init", {appToken, gameId});
}
std::string OrvantaPlatformManager::GetSessionId() { return OrvantaJava().CallStaticString("getSessionId"); }
std::string OrvantaPlatformManager::GetInstallStore() { return OrvantaJava().CallStaticString("getInstallStore"); }
void OrvantaPlatformManager::ShowGoogleCMPPopup() { OrvantaJava().CallStatic("ShowGoogleCMPPopup"); }
void OrvantaPlatformManager::InitializeFB() { OrvantaJava().CallStatic("initializeFB"); }
void OrvantaPlatformManager::ShowRatePopup() { OrvantaJava().CallStatic("showRatePopup"); }
int64_t OrvantaPlatformManager::GetApplicationStartTimestamp() {
  return OrvantaActivity().CallStaticLong("getApplicationStartTimestamp");
}
void OrvantaPlatformManager::FirebaseNotifications() { Wrapper().CallStatic("firebaseNotifications"); }
std::string OrvantaPlatformManager::GetFcmToken() { return Wrapper().CallStaticString("getFcmTokeForOrvantaAnalytic"); }
void OrvantaPlatformManager::CrashlyticsCustomKey(const std::string& key, const std::string& value) {
  Wrapper().CallStatic("crashlyticsCustomKey", {key, value});
}
void OrvantaPlatformManager::FirebaseLevelEnd(int64_t level) { Wrapper().CallStatic("firebaseLevelEnd", {level}); }
void OrvantaPlatformManager::FirebaseAdRevenue(const std::string& adType, double revenue, const std::string& networkName,
                                               const std::string& adUnitId) {
  Wrapper().CallStatic("firebaseAdRevenue", {adType, revenue, networkName, adUnitId});
}

}  // namespace OrvantaSpace
