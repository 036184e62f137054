/*
 * Carries the SDK from application start to a running session and routes its events. `Init` does
 * the synchronous work and starts `InitRoutine`, which waits for consent, the advertising id and
 * the remote configuration before it raises `initialized`. Work asked for earlier waits on that
 * flag in routines hosted by `instance`, so before `Init` it is dropped with a warning. Setters
 * write to the preference store first, then `SaveSettings` copies the store into the file that
 * `LoadSettings` can restore from. The server-time class at the end attaches the app token only to
 * addresses that `MayCarryToken` accepts.
 */
#include "sdk/OrvantaManager.h"

#include <climits>
#include <exception>
#include <functional>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Files.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/devices/Devices.h"
#include "engine/devices/PublisherPlugin.h"
#include "engine/net/Http.h"
#include "sdk/GDPR/GdprPopup.h"
#include "sdk/OrvantaAdjust.h"
#include "sdk/OrvantaConfig.h"
#include "sdk/OrvantaDebug.h"
#include "sdk/OrvantaIAPManager.h"
#include "sdk/OrvantaLocalization.h"
#include "sdk/OrvantaOfflineManager.h"
#include "sdk/OrvantaPlatformManager.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace OrvantaSpace {

namespace {
constexpr const char* kPlaceholderAppToken = "00000000-0000-0000-0000-000000000000";
// A function-local static is built on first use, so the token can be set or read during another
// file's static initialization. `Host` works the same way.
std::string& Token() {
  static std::string token = kPlaceholderAppToken;
  return token;
}
std::string& Host() {
  static std::string host = "https://api.orvanta.invalid";
  return host;
}

using Prefs = Engine::PlayerPrefs;

// The seven text keys mirrored into the settings file, with their fields.
struct TextKey {
  const char* key;
  std::string OrvantaSavedSettings::*field;
};
// `LoadSettings` and `SaveSettings` both walk this table, so a row added here is saved and
// restored without further code. The field must also be listed in the record's JSON fields to
// reach the file.
constexpr TextKey kTextKeys[] = {
    {"orvanta_deviceId", &OrvantaSavedSettings::deviceId},
    {"orvanta_source", &OrvantaSavedSettings::source},
    {"orvanta_campaign", &OrvantaSavedSettings::campaign},
    {"orvanta_creative", &OrvantaSavedSettings::creative},
    {"orvanta_tracker", &OrvantaSavedSettings::tracker},
    {"orvanta_externalDeviceId", &OrvantaSavedSettings::externalDeviceId},
    {"orvanta_sourceAppId", &OrvantaSavedSettings::sourceAppId},
};
// The store keeps flags as integers: true is written as 1, and only exactly 1 reads back as true,
// so a stored 2 counts as false.
struct FlagKey {
  const char* key;
  bool OrvantaSavedSettings::*field;
};
constexpr FlagKey kFlagKeys[] = {
    {"orvanta_trackingPopupShown", &OrvantaSavedSettings::trackingPopupShown},
    {"orvanta_registeredSKAD", &OrvantaSavedSettings::registeredSKAD},
    {"orvanta_noads", &OrvantaSavedSettings::noads},
};

double Realtime() {
  Engine::World* w = Engine::World::CurrentOrNull();
  return w ? w->time().realtimeSinceStartup : 0.0;
}

// A native call of the start-up that fails is logged and start-up goes on: a start-up stuck on a
// failed call would keep the game on its loading screen for good.
void TryNative(const char* what, const std::function<void()>& call) {
  // The call runs before this returns, so callers may capture locals by reference. When it throws,
  // an assignment inside it does not happen and the target keeps its earlier value. Only
  // exceptions derived from `std::exception` are stopped here.
  try {
    call();
  } catch (const std::exception& ex) {
    Engine::Log::Error(std::string("Orvanta: native ") + what + " failed: " + ex.what());
  }
}
}  // namespace

const std::string& OrvantaManager::appToken() { return Token(); }
void OrvantaManager::SetAppToken(std::string token) { Token() = std::move(token); }

const Engine::Devices::JavaClass& OrvantaManager::OrvantaJava() {
  static const Engine::Devices::JavaClass handle(Engine::Devices::PublisherPlugin::kJavaClass);
  return handle;
}

// Returns 0 when no world exists, so callers must not take 0 for a real moment;
// `OnApplicationFocus` tests for it.
int OrvantaManager::CurrentTimestampInSeconds() {
  Engine::World* w = Engine::World::CurrentOrNull();
  return w ? static_cast<int>(w->clock().UnixSeconds()) : 0;
}

void OrvantaManager::IncreaseGameStartSessionCount() {
  int starts = 0;
  // The raw entry is read instead of `GetInt` so that a value of another type can be told from a
  // missing key. A missing key is a normal first start and gives 1 without a warning; a stored 4
  // gives 5; a stored -3 is reported and gives 1.
  const auto& saved = Prefs::Current().Entries();
  if (auto it = saved.find(ORVANTA_GAME_START_COUNT); it != saved.end()) {
    const auto* n = std::get_if<int32_t>(&it->second);
    if (n && *n >= 0) {
      starts = *n;
    } else {
      Engine::Log::Warning(std::string("The saved game start count is ") + (n ? "negative" : "not an integer") +
                           "; counting starts again from 0.");
    }
  }
  // The count stops at the largest integer instead of wrapping to a negative one.
  if (starts < INT32_MAX) ++starts;
  gameStartCount = starts;
  Prefs::SetInt(ORVANTA_GAME_START_COUNT, starts);
  Prefs::Save();
}

// Moves values from the old key names to the new ones. Deleting the old key makes this a one-time
// step: were it left in place, each later start would copy it over the new key again.
void OrvantaManager::MigrateFirstGameInstallKeys() {
  if (Prefs::HasKey("first_game_install_version")) {
    Prefs::SetString("orvanta_init_app_version", Prefs::GetString("first_game_install_version"));
    Prefs::DeleteKey("first_game_install_version");
  }
  if (Prefs::HasKey("first_game_install_time")) {
    Prefs::SetInt("orvanta_init_install_time", Prefs::GetInt("first_game_install_time"));
    Prefs::DeleteKey("first_game_install_time");
  }
  Prefs::Save();
}

void OrvantaManager::InitializeFirstGameInstallTime() {
  if (!Prefs::HasKey("orvanta_init_install_time")) Prefs::SetInt("orvanta_init_install_time", CurrentTimestampInSeconds());
  Prefs::Save();
}

// Runs after the migration and the install-time default, so it sees whichever of them wrote the
// time. On a first launch the version is still empty here, because it is stored only once the
// remote configuration has arrived.
void OrvantaManager::LoadFirstTimeInstallInfo() {
  firstGameInstallAppVersion = Prefs::GetString("orvanta_init_app_version");
  firstGameInstallTime = Prefs::GetInt("orvanta_init_install_time");
}

// Writes only when the key is missing, so the version stored at the first launch survives later
// updates of the game.
void OrvantaManager::InitializeFirstGameInstallVersion(const std::string& version) {
  if (!Prefs::HasKey("orvanta_init_app_version")) Prefs::SetString("orvanta_init_app_version", version);
  Prefs::Save();
}

void OrvantaManager::LoadSettings() {
  if (!Engine::Files::Exists(orvantaSavePath)) return;
  auto text = Engine::Files::ReadAllText(orvantaSavePath);
  if (!text) {
    Engine::Log::Error("Error loading settings from JSON: the file cannot be read");
    return;
  }
  // Parsed into a local record, so an unreadable file changes neither the store nor
  // `orvantaSavedSettings`, which only `SaveSettings` fills from the store.
  OrvantaSavedSettings saved;
  if (text->empty() || !Engine::RecordJson::FromJsonOverwrite(*text, saved)) {
    Engine::Log::Error("Error loading settings from JSON: the file is not a settings record");
    return;
  }
  // The file restores the identity only when the store has lost it.
  if (Prefs::HasKey("orvanta_deviceId")) return;
  // From here on the store has no device id, and the whole record is written back, not just the
  // id: attribution, progress and flags were lost with it.
  for (const TextKey& k : kTextKeys) Prefs::SetString(k.key, saved.*k.field);
  Prefs::SetFloat("orvanta_offlineTime", saved.offlineTime);
  Prefs::SetInt("orvanta_level", saved.level);
  Prefs::SetInt("orvanta_stage", saved.stage);
  for (const FlagKey& k : kFlagKeys) Prefs::SetInt(k.key, saved.*k.field ? 1 : 0);
  Prefs::Save();
}

// The store is the source and the record is rebuilt from it, so a caller must put its new value
// into the store before calling this; a value changed only in a static field would not reach the
// file.
void OrvantaManager::SaveSettings() {
  Prefs::Save();
  for (const TextKey& k : kTextKeys) orvantaSavedSettings.*k.field = Prefs::GetString(k.key);
  orvantaSavedSettings.offlineTime = Prefs::GetFloat("orvanta_offlineTime");
  orvantaSavedSettings.level = Prefs::GetInt("orvanta_level");
  orvantaSavedSettings.stage = Prefs::GetInt("orvanta_stage");
  for (const FlagKey& k : kFlagKeys) orvantaSavedSettings.*k.field = Prefs::GetInt(k.key) == 1;
  // `NoAds` and others can save before `Init` has set the path, so it is worked out here on
  // demand.
  if (orvantaSavePath.empty()) orvantaSavePath = Engine::Files::PersistentDataPath() + "/OrvantaSettings.json";
  std::string error;
  // A failed write is only logged. The values remain in the store, and the next save writes the
  // complete record again.
  if (!Engine::Files::TryWriteAllText(orvantaSavePath, Engine::RecordJson::ToJson(orvantaSavedSettings), error))
    Engine::Log::Error("Setting save exception: " + error);
}

void OrvantaManager::SetNimbrelSettings() {
  const auto& g = OrvantaRemoteConfig::gameSettings;
  NimbrelSchema = g.nimbrel_schema;
  NimbrelHost = g.nimbrel_host;
  NimbrelPort = g.nimbrel_port;
  NimbrelKey = g.nimbrel_key;
}

bool OrvantaManager::CheckSource() { return Prefs::GetString("orvanta_source").empty(); }

// The order matters. The install info is settled first, the scene object must exist before a
// routine can be started on it, and `LoadSettings` must come before the reads from the store
// below, or a restored identity would be missed in this run.
void OrvantaManager::Init() {
  if (initStarted) return;
  // Set before any work, so a repeated call returns at once; `initialized` is raised much later,
  // at the end of `InitRoutine`.
  initStarted = true;
  stopwatch = Realtime();
  IncreaseGameStartSessionCount();
  MigrateFirstGameInstallKeys();
  InitializeFirstGameInstallTime();
  LoadFirstTimeInstallInfo();
  orvantaSavePath = Engine::Files::PersistentDataPath() + "/OrvantaSettings.json";
  auto go = Engine::GameObject::Create(kObjectName);
  Engine::World::Current().DontDestroyOnLoad(go.get());
  // The configuration requests are answered through the world's frame loop.
  Engine::World::Current().System<Engine::Net::HttpSystem>();
  instance = go->AddComponent<OrvantaManager>();
  orvantaSavedSettings = OrvantaSavedSettings{};
  // When the store was lost but the file survived, this brings the old device id back, and no new
  // one is made below.
  LoadSettings();
  deviceId = Prefs::GetString("orvanta_deviceId");
  source = Prefs::GetString("orvanta_source");
  campaign = Prefs::GetString("orvanta_campaign");
  creative = Prefs::GetString("orvanta_creative");
  tracker = Prefs::GetString("orvanta_tracker");
  externalDeviceId = Prefs::GetString("orvanta_externalDeviceId");
  sourceAppId = Prefs::GetString("orvanta_sourceAppId");
  noAds = Prefs::GetInt("orvanta_noads") == 1;
  appVersion = Engine::Devices::DeviceInfo::applicationVersion();
  device = Engine::Devices::DeviceInfo::model();
  if (deviceId.size() > kMaxDeviceIdLength) {
    Engine::Log::Warning("Orvanta: the saved device id is " + std::to_string(deviceId.size()) +
                         " characters long, longer than any device id (" + std::to_string(kMaxDeviceIdLength) +
                         "); a fresh one is made.");
    // Clearing the copy in memory sends the oversized id down the same path as a missing one: the
    // platform's identifier replaces it in the store and the file is rewritten.
    deviceId.clear();
  }
  if (deviceId.empty()) {
    Prefs::SetString("orvanta_deviceId", Engine::Devices::DeviceInfo::uniqueIdentifier());
    SaveSettings();
  }
  deviceId = Prefs::GetString("orvanta_deviceId");
  deviceOS = Engine::Devices::DeviceInfo::operatingSystem();
  TryNative("firebaseNotifications", [] { OrvantaPlatformManager::FirebaseNotifications(); });
  // If the call throws, `installStore` stays as it was and the start-up continues with that value.
  TryNative("getInstallStore", [] { installStore = OrvantaPlatformManager::GetInstallStore(); });
  instance->StartCoroutine(instance->InitRoutine());
}

// Starts the native lookup, then polls the plugin's `CheckIdfa` flag once a frame until it turns
// false. The routine ends with either the plugin's id or the zero id in `deviceIDFA`, and a
// failure does not stop `InitRoutine`, which awaits it.
Engine::Routine OrvantaManager::CheckIdfa() {
  bool answered = true;
  TryNative("determineAdvertisingInfo", [] { OrvantaJava().CallStatic("determineAdvertisingInfo"); });
  co_await Engine::NextFrame{};
  const double started = Realtime();
  for (;;) {
    bool checking = false;
    try {
      checking = OrvantaJava().GetStaticBool("CheckIdfa");
    } catch (const std::exception& ex) {
      Engine::Log::Error(ex.what());
      // A failed poll ends the wait but leaves `answered` true, so the id is still read below; if
      // that read throws as well, the zero id is used.
      break;
    }
    if (!checking) break;
    // Measured on the real-time clock, so a slow frame rate does not stretch the limit: at 5.0 s
    // or more the wait is given up, even if the flag is still true.
    if (Realtime() - started >= kAdvertisingIdWaitSeconds) {
      Engine::Log::Warning("Orvanta: the advertising id did not arrive within 5 s; using the zero id.");
      answered = false;
      break;
    }
    co_await Engine::NextFrame{};
  }
  if (!answered) {
    deviceIDFA = kZeroAdvertisingId;
    co_return;
  }
  try {
    deviceIDFA = OrvantaJava().GetStaticString("IDFA");
  } catch (const std::exception& ex) {
    deviceIDFA = kZeroAdvertisingId;
    Engine::Log::Error(ex.what());
  }
  // Exactly 36 characters are accepted; 37 or more are replaced. The length is logged, the id
  // itself is not.
  if (deviceIDFA.size() > kMaxAdvertisingIdLength) {
    Engine::Log::Warning("Orvanta: the advertising id is " + std::to_string(deviceIDFA.size()) +
                         " characters long, longer than an advertising id (" + std::to_string(kMaxAdvertisingIdLength) +
                         "); using the zero id.");
    deviceIDFA = kZeroAdvertisingId;
  }
}

Engine::Routine OrvantaManager::InitRoutine() {
  TryNative("ShowGoogleCMPPopup", [] { OrvantaPlatformManager::ShowGoogleCMPPopup(); });
  // No time-out: no session or advert may start before the player has answered.
  while (googleCMPPopupStatus != "Done") co_await Engine::NextFrame{};

  // Must finish before the query is filled below, since the id is part of it.
  co_await CheckIdfa();

  CrashlyticsCustomKey("app_init", "");
  RemoteConfigQuery query;
  query.deviceIdfa = deviceIDFA;
  query.deviceId = deviceId;
  query.bundleId = Engine::Devices::DeviceInfo::applicationIdentifier();
  query.initAppVersion = firstGameInstallAppVersion;
  query.initTimestamp = firstGameInstallTime;
  query.installStore = installStore;
  // The request runs as a routine of its own and is polled every 0.1 s in real time. There is no
  // limit here, so the rest of the start-up depends on that routine raising `initialized` in
  // `OrvantaRemoteConfig`.
  StartCoroutine(OrvantaRemoteConfig::RemoteConfigRoutine(query));
  while (!OrvantaRemoteConfig::initialized) co_await Engine::WaitForSecondsRealtime{0.1f};

  CrashlyticsCustomKey("remote_config_init", "");
  // An empty remote version keeps the one read from the device in `Init`.
  if (!OrvantaRemoteConfig::version.empty()) appVersion = OrvantaRemoteConfig::version;
  firstGameInstallAppVersion = appVersion;
  InitializeFirstGameInstallVersion(firstGameInstallAppVersion);
  country = OrvantaRemoteConfig::country;
  countryCode = OrvantaRemoteConfig::countryCode;
  liveVersion = OrvantaRemoteConfig::gameSettings.live_version;

  TryNative("Init", [] { OrvantaPlatformManager::Init(appToken(), OrvantaConfig::gameId); });
  TryNative("getSessionId", [] { sessionId = OrvantaPlatformManager::GetSessionId(); });
  SetNimbrelSettings();

  if (!OrvantaRemoteConfig::gameSettings.adjust_id.empty()) OrvantaAdjust::Init();
  // Set whether or not an adjust id was configured: it marks that this stage was passed, not that
  // the attribution SDK runs.
  CrashlyticsCustomKey("adjust_init", "");
  if (!OrvantaRemoteConfig::gameSettings.facebook_id.empty())
    TryNative("initializeFB", [] { OrvantaPlatformManager::InitializeFB(); });

  OrvantaAds::Init();

  // Nothing below suspends this routine, so routines waiting on the flag resume only after
  // "app_start", "app_store" and "fcm_token" have been sent.
  initialized = true;
  OrvantaPlatformManager::SendPendingEvents();
  // Fractions of a millisecond are cut off: 2.3456 s gives 2345. The figure includes the time the
  // player took to answer the consent popup.
  startupMilliseconds = static_cast<int64_t>((Realtime() - stopwatch) * 1000.0);
  CrashlyticsCustomKey("app_start", "");
  SendEvent("app_start", std::string(orvantaVersion) + "; Load time: " + std::to_string(startupMilliseconds) + "ms");
  SendEvent("app_store", installStore);
  // A failed lookup leaves the token empty, and the event is sent all the same.
  std::string token;
  TryNative("getFcmTokeForOrvantaAnalytic", [&token] { token = OrvantaPlatformManager::GetFcmToken(); });
  SendEvent("fcm_token", token);

  StartCoroutine(PingRoutine());
  if (OrvantaRemoteConfig::gameInternalSettings.offline_time_enabled)
    OrvantaOfflineManager::StartTracking(offlineWaitForSeconds);
  // Although the SDK is initialized by now, this goes out a frame later, because `SendAfterInit`
  // waits one frame before its first check.
  SendEventAfterInit("ads_timing_config", OrvantaRemoteConfig::statusOfAdsTimeConfig);
}

// Once a second, measures the frame rate from the frames `Update` has counted, and sends the
// collected rates as one "ping" after 20 ticks or as soon as a level starts or ends. Runs for as
// long as its host object runs it.
Engine::Routine OrvantaManager::PingRoutine() {
  double last = Realtime();
  int ticks = 0;
  int playTime = Prefs::GetInt("orvanta_play_time", 0);
  bool remembered = _level_started;
  std::vector<int> rates;
  framesCountFPS = 0;
  for (;;) {
    co_await Engine::WaitForSecondsRealtime{1.0f};
    ++ticks;
    // Counts loop passes, not measured time, and stops at the largest integer instead of
    // overflowing.
    if (playTime < INT32_MAX) ++playTime;
    Prefs::SetInt("orvanta_play_time", playTime);
    const double now = Realtime();
    const double span = now - last;
    // Divides by the measured span, as the wait can run over one second: 59 frames in 1.02 s give
    // 57. A span of 0, as when no world supplies a clock, gives 0 instead of a division by zero.
    const int rate = span > 0.0 ? static_cast<int>(framesCountFPS / span) : 0;
    last = now;
    framesCountFPS = 0;
    const bool current = _level_started;
    // The batch is sent before this second's rate is added. With no level change the first ping
    // therefore carries 19 rates, and the twentieth opens the next batch, which then reaches 20.
    if (current != remembered || ticks >= 20) {
      std::string text = "[";
      for (size_t i = 0; i < rates.size(); ++i) text += (i ? "," : "") + std::to_string(rates[i]);
      text += "]";
      // The rates were collected before a possible change, so the earlier state decides: a ping
      // sent because a level has just ended still names that level, and one sent as a level starts
      // carries 0 and 0.
      const int level = remembered ? Prefs::GetInt("orvanta_level") : 0;
      const int stage = remembered ? Prefs::GetInt("orvanta_stage") : 0;
      SendFPSEvent("ping", level, stage, text);
      rates.clear();
      ticks = 0;
      Prefs::Save();
    }
    // The second in which a level starts or ends mixes both states, so its rate is left out of
    // either batch.
    if (current == remembered) rates.push_back(rate);
    remembered = current;
  }
}

// The strings must match the plugin's method names exactly, including the spelling
// "GooleCMPCallback". That message is the one `InitRoutine` waits for: its argument must be "Done"
// for the start-up to go on. Returns false for a name it does not handle.
bool OrvantaManager::OnNativeMessage(const std::string& method, const std::string& argument) {
  if (method == "GooleCMPCallback") {
    GooleCMPCallback(argument);
  } else if (method == "TrackingPopupCallback") {
    TrackingPopupCallback(argument);
  } else if (method == "GetFcmTokenFromIos") {
    GetFcmTokenFromIos(argument);
  } else {
    return false;
  }
  return true;
}

void OrvantaManager::OnEnable() { OrvantaDebug::Subscribe(); }
void OrvantaManager::OnDisable() {
  OrvantaDebug::Unsubscribe();
  OrvantaOfflineManager::CancelOfflineTask();
}

void OrvantaManager::OnApplicationFocus(bool focused) {
  if (!focused) {
    timePause = CurrentTimestampInSeconds();
    return;
  }
  // A `timePause` of 0 means focus was never lost in this run. With the limit at 119, an absence
  // of 119 s keeps the session and one of 120 s opens a new one, with a new id and another
  // "app_start".
  if (timePause > 0 && CurrentTimestampInSeconds() - timePause > kNewSessionAfterSeconds) {
    OrvantaPlatformManager::Init(appToken(), OrvantaConfig::gameId);
    sessionId = OrvantaPlatformManager::GetSessionId();
    SendEvent("app_start", "");
  }
}

void OrvantaManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  timePause = CurrentTimestampInSeconds();
  // The system may end a paused application without further notice; saving here keeps the play
  // time that `PingRoutine` has set since its last save.
  Prefs::Save();
}

void OrvantaManager::LogGameLoadTime() {
  if (isLoadTimeAlreadySent) return;
  // Raised before sending, so further calls in the same run send nothing.
  isLoadTimeAlreadySent = true;
  CrashlyticsCustomKey("game_start", "");
  const int64_t loadTime = CurrentTimestampInSeconds() - OrvantaPlatformManager::GetApplicationStartTimestamp();
  // The JSON is put together by hand, with both numbers as quoted strings: 7 s and the third start
  // give {"load_time": "7","session_nr": "3"}. Text added here would need escaping.
  SendEvent("game_start", "{\"load_time\": \"" + std::to_string(loadTime) + "\",\"session_nr\": \"" +
                              std::to_string(gameStartCount) + "\"}");
}

void OrvantaManager::SendIAP(const Engine::Devices::StorePurchase& purchase, bool valid, const std::string& placement) {
  // Raised before the check below, so listeners hear of the purchase even when the SDK was not
  // started and no report goes out.
  OnIAPSent.Invoke(purchase, valid, placement);
  if (!instance) {
    Engine::Log::Warning("Orvanta: the purchase " + purchase.transactionId +
                         " cannot be reported: the SDK has not been started.");
    return;
  }
  instance->StartCoroutine(OrvantaIAPManager::SendIAPRoutine(purchase, placement, valid));
}

void OrvantaManager::NoAds() {
  noAds = true;
  // Must precede `SaveSettings`, which takes the flag from the store and not from `noAds`.
  Prefs::SetInt("orvanta_noads", 1);
  SaveSettings();
  OrvantaAds::HideBanner();
  SendEventAfterInit("enable_noads", "");
}

void OrvantaManager::DisableNoAds() {
  noAds = false;
  Prefs::SetInt("orvanta_noads", 0);
  SaveSettings();
  // Set-up that no-ads skipped at start; both do nothing when already done.
  if (OrvantaAds::adsSdkInitialized) {
    OrvantaAds::InitInterstitial();
    OrvantaAds::InitializeBanner();
  }
  SendEventAfterInit("disable_noads", "");
}

void OrvantaManager::SendEvent(const std::string& eventName, const std::string& context) {
  SendEvent(eventName, Prefs::GetInt("orvanta_level"), Prefs::GetInt("orvanta_stage"), context);
}

// Fields that this kind of event does not use go to the dispatch as empty strings, and its revenue
// as -1.0.
void OrvantaManager::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
  OrvantaPlatformManager::SendEvent(eventName, level, stage, context, "", "", "", "", -1.0, true);
}

// Level and stage come from the caller instead of the store because `PingRoutine` reports the
// state the rates were measured in.
void OrvantaManager::SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps) {
  OrvantaPlatformManager::SendEvent(eventName, level, stage, "", fps, "", "", "", -1.0, true);
}

void OrvantaManager::SendAdEvent(const std::string& eventName, const std::string& placement,
                                 const std::string& networkName, const std::string& networkPlacementID, double revenue,
                                 const std::string& context, bool batchMode) {
  OrvantaPlatformManager::SendEvent(eventName, Prefs::GetInt("orvanta_level"), Prefs::GetInt("orvanta_stage"), context,
                                    "", placement, networkName, networkPlacementID, revenue, batchMode);
}

void OrvantaManager::SendAdEvent(const std::string& eventName, const std::string& placement, const std::string& context,
                                 bool batchMode) {
  SendAdEvent(eventName, placement, "", "", -1.0, context, batchMode);
}

void OrvantaManager::SendIAPEvent(const std::string& eventName, const std::string& context, bool batchMode) {
  SendIAPEvent(eventName, "", context, batchMode);
}

void OrvantaManager::SendIAPEvent(const std::string& eventName, const std::string& placement,
                                  const std::string& context, bool batchMode) {
  OrvantaPlatformManager::SendEvent(eventName, Prefs::GetInt("orvanta_level"), Prefs::GetInt("orvanta_stage"), context,
                                    "", placement, "", "", -1.0, batchMode);
}

// The parameters are taken by value on purpose: the routine outlives the call that started it, and
// references to the caller's strings could dangle by the time it resumes.
Engine::Routine OrvantaManager::SendAfterInit(std::string eventName, std::string context) {
  do {
    co_await Engine::NextFrame{};
  } while (!initialized);
  try {
    SendEvent(eventName, context);
  } catch (const std::exception&) {
    // A failing native call here is swallowed, as the publisher's SDK does.
  }
}

Engine::Routine OrvantaManager::RunAfterInit(std::function<void()> work) {
  while (!initialized) co_await Engine::NextFrame{};
  work();
}

// Runs the work at once when the SDK is ready, hands it to a routine while the start-up is under
// way, and drops it when there is no `instance`. `what` is kept as a bare pointer until the work
// runs, so it must be a string literal or live as long.
void OrvantaManager::AfterInit(const char* what, std::function<void()> work) {
  // A failure is swallowed with a line: the attribution must not stop the SDK or the game.
  auto guarded = [what, work = std::move(work)] {
    try {
      work();
    } catch (const std::exception& ex) {
      Engine::Log::Error(std::string("Orvanta: ") + what + " failed: " + ex.what());
    }
  };
  if (initialized) {
    guarded();
    return;
  }
  if (!instance) {
    Engine::Log::Warning(std::string("Orvanta: ") + what + " cannot wait for the start-up: the SDK has not been started.");
    return;
  }
  instance->StartCoroutine(instance->RunAfterInit(std::move(guarded)));
}

void OrvantaManager::SendAttribution(const std::string& arttributtionSource, const std::string& attributionCampaign,
                                     const std::string& attributionCreative,
                                     const std::string& attributionTrackerToken,
                                     const std::string& attributionExternalDeviceId, const std::string& addGroup) {
  // Captures copies, since the work may run frames after the caller's strings are gone. All six
  // values are replaced, so an empty argument erases what was stored before.
  AfterInit("SendAttribution", [=] {
    source = arttributtionSource;
    campaign = attributionCampaign;
    creative = attributionCreative;
    tracker = attributionTrackerToken;
    externalDeviceId = attributionExternalDeviceId;
    sourceAppId = addGroup;
    Prefs::SetString("orvanta_source", source);
    Prefs::SetString("orvanta_campaign", campaign);
    Prefs::SetString("orvanta_creative", creative);
    Prefs::SetString("orvanta_tracker", tracker);
    Prefs::SetString("orvanta_externalDeviceId", externalDeviceId);
    Prefs::SetString("orvanta_sourceAppId", sourceAppId);
    SaveSettings();
  });
}

void OrvantaManager::SendConversionData(const std::map<std::string, std::string>& conversionDataDictionary,
                                        const std::string& conversionData) {
  AfterInit("SendConversionData", [=] {
    // Sent before the dictionary is examined, so the event goes out even when nothing can be
    // stored. If sending throws, `AfterInit` logs it and the values stay unchanged.
    SendEvent("conversion_data", conversionData);
    auto member = conversionDataDictionary.find("media_source");
    if (member == conversionDataDictionary.end()) member = conversionDataDictionary.find("af_status");
    if (member == conversionDataDictionary.end()) {
      Engine::Log::Warning("Orvanta: the conversion data names no media source and no status; nothing is stored.");
      return;
    }
    // With only {"af_status": "Organic"} the source becomes "Organic" and the campaign keeps its
    // earlier value, which is then written again.
    source = member->second;
    if (auto c = conversionDataDictionary.find("campaign"); c != conversionDataDictionary.end()) campaign = c->second;
    Prefs::SetString("orvanta_source", source);
    Prefs::SetString("orvanta_campaign", campaign);
    SaveSettings();
  });
}

// Needs `Init` to have run; an event sent earlier is lost, not kept for later.
void OrvantaManager::SendEventAfterInit(const std::string& eventName, const std::string& context) {
  if (!instance) {
    Engine::Log::Warning("Orvanta: " + eventName + " cannot wait for the start-up: the SDK has not been started.");
    return;
  }
  instance->StartCoroutine(instance->SendAfterInit(eventName, context));
}

void OrvantaManager::CrashlyticsCustomKey(const std::string& key, const std::string& value) {
  TryNative("crashlyticsCustomKey", [&] { OrvantaPlatformManager::CrashlyticsCustomKey(key, value); });
}

std::string OrvantaManager::GetLocalizedText(const std::string& key, const std::optional<std::string>& val1,
                                             const std::optional<std::string>& val2,
                                             const std::optional<std::string>& val3,
                                             const std::optional<std::string>& val4,
                                             const std::optional<std::string>& val5) {
  return OrvantaLocalization::GetLocalizedText(key, val1, val2, val3, val4, val5);
}

void OrvantaManager::OverrideLanguage(OrvantaLanguages language) { OrvantaLocalization::OverrideLanguage(language); }

// Clearing `initStarted` is what lets `Init` run again. A new static field of the class needs a
// line here too, or its value is carried into the next run.
void OrvantaManager::ResetForNewRun() {
  instance.reset();
  orvantaSavedSettings = {};
  initialized = false;
  initStarted = false;
  trackingPopupStatus.clear();
  googleCMPPopupStatus.clear();
  FCMTokenFromIos.clear();
  remoteConfig = RemoteGameConfig{};
  framesCountFPS = 0;
  timePause = 0;
  for (std::string* s : {&appVersion, &sessionId, &device, &deviceId, &deviceIDFA, &deviceOS, &country, &countryCode,
                         &liveVersion, &orvantaSavePath, &source, &campaign, &creative, &tracker, &externalDeviceId,
                         &sourceAppId, &installStore, &NimbrelSchema, &NimbrelHost, &NimbrelPort, &NimbrelKey,
                         &firstGameInstallAppVersion})
    s->clear();
  _level_started = false;
  offlineWaitForSeconds = 10.0f;
  firstGameInstallTime = 0;
  noAds = false;
  gameStartCount = 0;
  isLoadTimeAlreadySent = false;
  startupMilliseconds = 0;
  stopwatch = 0.0;
  OrvantaPlatformManager::ResetForNewRun();
  OrvantaOfflineManager::ResetForNewRun();
  OrvantaAdjust::ResetForNewRun();
  GdprPopup::ResetForNewRun();
  OrvantaAds::ResetForNewRun();
  OrvantaDebug::ResetForNewRun();
  OrvantaRemoteConfig::ResetForNewRun();
  OrvantaLocalization::ResetForNewRun();
  Engine::Devices::ResetForNewRun();
}

const std::string& OrvantaServerManager::host() { return Host(); }
void OrvantaServerManager::SetHost(std::string host) { Host() = std::move(host); }

bool OrvantaServerManager::MayCarryToken(const std::string& url) {
  auto startsWith = [&](const char* prefix) { return url.rfind(prefix, 0) == 0; };
  if (startsWith("https://")) return true;
  // "http://127.0.0.1:1@elsewhere" would reach another host through the user-info part.
  if (url.find('@') != std::string::npos) return false;
  for (const char* loopback : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
    if (startsWith(loopback)) return true;
  return url == "http://127.0.0.1" || url == "http://localhost";
}

std::optional<Engine::Net::HttpRequest> OrvantaServerManager::InfoRequest() {
  Engine::Net::HttpRequest request;
  // The host must come without a trailing slash. The check is made on the finished address, and
  // the token is attached only after it has passed; an empty result makes `GetServerTime` return
  // -1 and `GetServerTimeAsync` return null.
  request.url = Host() + "/info";
  if (!MayCarryToken(request.url)) {
    Engine::Log::Error("The server-time host is not HTTPS; the request is not sent.");
    return std::nullopt;
  }
  request.headers.emplace_back("Authorization", "Bearer " + OrvantaManager::appToken());
  request.timeoutSeconds = kTimeoutSeconds;
  return request;
}

int OrvantaServerManager::ReadServerTime(const Engine::Net::HttpResponse& response) {
  // No network, a time-out or another status is an unreachable server, not worth a line: the
  // offline-time tracker asks every second while it lasts.
  if (!response.completed || response.status != 200) return -1;
  OrvantaServerTime time;
  if (!Engine::RecordJson::FromJsonOverwrite(response.body, time)) {
    Engine::Log::Error("Error parsing server response: the reply is not a server time record");
    return -1;
  }
  return time.ts_int;
}

// Holds the calling thread until the reply or the time-out, so within a frame `GetServerTimeAsync`
// is the choice that does not stall the game.
int OrvantaServerManager::GetServerTime() {
  auto request = InfoRequest();
  if (!request) return -1;
  return ReadServerTime(Engine::Net::HttpClient::GetBlocking(*request));
}

// Callers must check for null, and pass the finished response to `ReadServerTime` themselves to
// get the seconds.
std::shared_ptr<Engine::Net::HttpOperation> OrvantaServerManager::GetServerTimeAsync() {
  auto request = InfoRequest();
  if (!request) return nullptr;
  // Answered through the world's frame loop.
  if (Engine::World* w = Engine::World::CurrentOrNull()) w->System<Engine::Net::HttpSystem>();
  return Engine::Net::HttpClient::Instance().GetAsync(std::move(*request));
}

}  // namespace OrvantaSpace
