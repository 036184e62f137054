#pragma once
// The hub of the publisher SDK: it starts by itself when the application loads, keeps the SDK's
// identity and attribution values in the preference store and in a settings file, runs the start-up
// sequence (consent, advertising id, remote configuration, native session, attribution, adverts),
// raises `initialized`, and then runs the session ping loop and the offline-time tracker.
// Everything is process-wide; its one scene object is the persistent "[Orvanta]", which hosts the
// SDK's routines and receives the native plugin's messages.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Json.h"
#include "engine/devices/InAppStore.h"
#include "engine/devices/JavaBridge.h"
#include "engine/net/Http.h"
#include "sdk/OrvantaAds.h"
#include "sdk/OrvantaLanguages.h"
#include "sdk/RemoteGameConfig.h"

namespace OrvantaSpace {

// The settings file's record ("/OrvantaSettings.json" in the persistent data folder).
struct OrvantaSavedSettings {
  std::string deviceId;
  std::string source;
  std::string campaign;
  std::string creative;
  std::string tracker;
  std::string externalDeviceId;
  std::string sourceAppId;
  float offlineTime = 0.0f;
  int level = 0;
  int stage = 0;
  bool trackingPopupShown = false;
  bool registeredSKAD = false;
  bool noads = false;
  ENGINE_JSON_FIELDS(OrvantaSavedSettings, deviceId, source, campaign, creative, tracker, externalDeviceId, sourceAppId,
                     offlineTime, level, stage, trackingPopupShown, registeredSKAD, noads)
};

class OrvantaManager : public Engine::Behaviour, public Engine::Devices::NativeMessageReceiver {
 public:
  static constexpr const char* orvantaVersion = "05-02-2025";
  static constexpr const char* kObjectName = "[Orvanta]";
  static constexpr const char* ORVANTA_GAME_START_COUNT = "orvanta_game_start_count";
  // The advertising id when it cannot be read.
  static constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
  // The longest ids the platforms give: an advertising id is a UUID (36 characters); a device id an
  // Android id (16 hex digits), a 32-digit hash or a UUID. A longer one was not made by a platform,
  // and in the configuration request's address it would make every request too long to be served.
  static constexpr size_t kMaxAdvertisingIdLength = 36;
  static constexpr size_t kMaxDeviceIdLength = 36;
  // Focus away for longer than this starts a new native session.
  static constexpr int kNewSessionAfterSeconds = 119;
  // Longest wait for the advertising-id lookup, in real seconds.
  static constexpr float kAdvertisingIdWaitSeconds = 5.0f;

  static inline Engine::Ptr<OrvantaManager> instance;
  static inline OrvantaSavedSettings orvantaSavedSettings;
  static inline bool initialized = false;
  static inline bool initStarted = false;
  static inline std::string trackingPopupStatus;
  static inline std::string googleCMPPopupStatus;
  static inline std::string FCMTokenFromIos;
  static inline RemoteGameConfig remoteConfig;
  static inline int framesCountFPS = 0;
  static inline int timePause = 0;
  static inline std::string appVersion;
  static inline std::string sessionId;
  static inline std::string device;
  static inline std::string deviceId;
  static inline std::string deviceIDFA;
  static inline std::string deviceOS;
  static inline std::string country;
  static inline std::string countryCode;
  static inline std::string liveVersion;
  static inline std::string orvantaSavePath;
  static inline bool _level_started = false;
  static inline std::string source;
  static inline std::string campaign;
  static inline std::string creative;
  static inline std::string tracker;
  static inline std::string externalDeviceId;
  static inline std::string sourceAppId;
  static inline std::string installStore;
  static inline std::string NimbrelSchema;
  static inline std::string NimbrelHost;
  static inline std::string NimbrelPort;
  static inline std::string NimbrelKey;
  static inline float offlineWaitForSeconds = 10.0f;
  static inline int firstGameInstallTime = 0;
  static inline std::string firstGameInstallAppVersion;
  static inline bool noAds = false;
  static inline int gameStartCount = 0;
  static inline bool isLoadTimeAlreadySent = false;
  // Start-up time in whole milliseconds, measured on the real-time clock.
  static inline int64_t startupMilliseconds = 0;

  // The publisher app token: a build setting with a placeholder default. It goes only into the
  // Authorization header and the native "Init"; it is never logged, recorded or printed.
  static const std::string& appToken();
  static void SetAppToken(std::string token);

  // The synchronous part of start-up; starts the start-up routine. Runs once per run.
  static void Init();
  static int CurrentTimestampInSeconds();
  static void LoadSettings();
  static void SaveSettings();
  static void IncreaseGameStartSessionCount();
  static void MigrateFirstGameInstallKeys();
  static void InitializeFirstGameInstallTime();
  static void LoadFirstTimeInstallInfo();
  static void InitializeFirstGameInstallVersion(const std::string& version);
  static void SetNimbrelSettings();
  static bool CheckSource();

  // Attribution values, stored once the SDK is initialized (failures are logged and swallowed).
  static void SendAttribution(const std::string& arttributtionSource, const std::string& attributionCampaign,
                              const std::string& attributionCreative, const std::string& attributionTrackerToken,
                              const std::string& attributionExternalDeviceId, const std::string& addGroup);
  // For an attribution provider that delivers a dictionary: sends "conversion_data" with
  // `conversionData` and stores the source ("media_source", else "af_status") and the campaign.
  static void SendConversionData(const std::map<std::string, std::string>& conversionDataDictionary,
                                 const std::string& conversionData);

  // Native callbacks, by method name.
  void GooleCMPCallback(const std::string& status) { googleCMPPopupStatus = status; }
  void TrackingPopupCallback(const std::string& status) { trackingPopupStatus = status; }
  void GetFcmTokenFromIos(const std::string& token) { FCMTokenFromIos = token; }
  bool OnNativeMessage(const std::string& method, const std::string& argument) override;

  static void LogGameLoadTime();
  static void NoAds();
  static void DisableNoAds();

  // Senders: every one ends in the dispatch.
  static void SendEvent(const std::string& eventName, const std::string& context);
  static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
  static void SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps);
  static void SendAdEvent(const std::string& eventName, const std::string& placement, const std::string& networkName,
                          const std::string& networkPlacementID, double revenue, const std::string& context,
                          bool batchMode);
  static void SendAdEvent(const std::string& eventName, const std::string& placement, const std::string& context,
                          bool batchMode);
  static void SendIAPEvent(const std::string& eventName, const std::string& context, bool batchMode);
  // A completed store purchase handed to the SDK's purchase report; tests and the runner see the
  // handover through OnIAPSent.
  static void SendIAP(const Engine::Devices::StorePurchase& purchase, bool valid, const std::string& placement);
  static inline Engine::Event<const Engine::Devices::StorePurchase&, bool, const std::string&> OnIAPSent;
  static void SendIAPEvent(const std::string& eventName, const std::string& placement, const std::string& context,
                           bool batchMode);
  // Sent once the SDK is initialized (checked every frame from the next one).
  static void SendEventAfterInit(const std::string& eventName, const std::string& context);
  static void CrashlyticsCustomKey(const std::string& key, const std::string& value);

  // The SDK's own texts (OrvantaLocalization).
  static std::string GetLocalizedText(const std::string& key, const std::optional<std::string>& val1 = std::nullopt,
                                      const std::optional<std::string>& val2 = std::nullopt,
                                      const std::optional<std::string>& val3 = std::nullopt,
                                      const std::optional<std::string>& val4 = std::nullopt,
                                      const std::optional<std::string>& val5 = std::nullopt);
  static void OverrideLanguage(OrvantaLanguages language);

  // Back to a fresh process: every static of the SDK core and of the simulated devices.
  static void ResetForNewRun();

  // Component.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { ++framesCountFPS; }
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

 private:
  Engine::Routine InitRoutine();
  Engine::Routine CheckIdfa();
  Engine::Routine PingRoutine();
  Engine::Routine SendAfterInit(std::string eventName, std::string context);
  Engine::Routine RunAfterInit(std::function<void()> work);
  static void AfterInit(const char* what, std::function<void()> work);
  static const Engine::Devices::JavaClass& OrvantaJava();
  // Real-time start of the start-up stopwatch.
  static inline double stopwatch = 0.0;
};

class OrvantaServerManager {
 public:
  struct OrvantaServerTime {
    int ts_int = -1;
    ENGINE_JSON_FIELDS(OrvantaServerTime, ts_int)
  };

  // The publisher's base address ("https://host"); tests point it at a loopback server.
  static const std::string& host();
  static void SetHost(std::string host);
  // Whether a request to this address may carry the app token: HTTPS, or this machine's loopback
  // interface (tests). Anything else would send the token in the clear.
  static bool MayCarryToken(const std::string& url);

  static constexpr double kTimeoutSeconds = 3.0;

  // Blocking GET of the info endpoint with the bearer token and a 3 s time-out: Unix seconds,
  // or -1 when the request fails or the reply does not parse.
  static int GetServerTime();
  // The same request, answered in a later frame; none when the host may not carry the token.
  static std::shared_ptr<Engine::Net::HttpOperation> GetServerTimeAsync();
  // Unix seconds of an answer of the info endpoint, or -1 (only an unreadable 200 is logged).
  static int ReadServerTime(const Engine::Net::HttpResponse& response);

 private:
  static std::optional<Engine::Net::HttpRequest> InfoRequest();
};

}  // namespace OrvantaSpace
