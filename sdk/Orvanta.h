#pragma once
// The static facade through which game code reaches the publisher SDK. Every event ends in the
// SDK's one dispatch to the publisher's native plugin, so all of them sent before the SDK is
// initialized wait for it; OnEventSent hands tests and the runner what the plugin received.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/OrvantaLanguages.h"
#include "sdk/OrvantaConfig.h"
#include "sdk/OrvantaManager.h"

// The SDK's identity values, as the start-up has set them.
class OrvantaInfo {
 public:
  const std::string& gameId() const { return OrvantaConfig::gameId; }
  const std::string& deviceId() const { return OrvantaSpace::OrvantaManager::deviceId; }
  const std::string& deviceIDFA() const { return OrvantaSpace::OrvantaManager::deviceIDFA; }
  const std::string& sessionId() const { return OrvantaSpace::OrvantaManager::sessionId; }
  const std::string& deviceOS() const { return OrvantaSpace::OrvantaManager::deviceOS; }
  const std::string& deviceModel() const { return OrvantaSpace::OrvantaManager::device; }
  const std::string& gameVersion() const { return OrvantaSpace::OrvantaManager::appVersion; }
  const std::string& country() const { return OrvantaSpace::OrvantaManager::country; }
  const std::string& countryCode() const { return OrvantaSpace::OrvantaManager::countryCode; }
  const std::string& liveVersion() const { return OrvantaSpace::OrvantaManager::liveVersion; }
};

class Orvanta {
 public:
  // Starts the SDK (its load-time entry calls this).
  static void Init();

  static bool initialized() { return OrvantaSpace::OrvantaManager::initialized; }
  static const std::string& appVersion() { return OrvantaSpace::OrvantaManager::appVersion; }
  static RemoteGameConfig& remoteConfig() { return OrvantaSpace::OrvantaManager::remoteConfig; }
  static bool debug();
  static bool noAds() { return OrvantaSpace::OrvantaManager::noAds; }
  static const std::string& NimbrelSchema() { return OrvantaSpace::OrvantaManager::NimbrelSchema; }
  static const std::string& NimbrelHost() { return OrvantaSpace::OrvantaManager::NimbrelHost; }
  static const std::string& NimbrelPort() { return OrvantaSpace::OrvantaManager::NimbrelPort; }
  static const std::string& NimbrelKey() { return OrvantaSpace::OrvantaManager::NimbrelKey; }

  static inline const OrvantaInfo info{};

  // A custom event, unless the remote switch turns custom events off; level and stage are the
  // saved ones unless given.
  static void SendEvent(const std::string& eventName, const std::string& context);
  static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
  // Currency changes: {"amount":…,"total":…,"place":"…"}.
  static void SoftIncome(int amount, int total, const std::string& place);
  static void SoftOutcome(int amount, int total, const std::string& place);
  static void HardIncome(int amount, int total, const std::string& place);
  static void HardOutcome(int amount, int total, const std::string& place);

  // A house or cross promotion shown or clicked: {"promo_target_app_name":"…"}, the placement in
  // the record's own member.
  static void SendEventPromoShow(const std::string& promoTargetAppName, const std::string& placement);
  static void SendEventPromoClick(const std::string& promoTargetAppName, const std::string& placement);

  // Levels carry the caller's context, with stage 0. A start remembers the level for every later
  // event; a completion runs the level-end reports of the configuration.
  static void LevelStart(int level, const std::string& context);
  static void LevelComplete(int level, const std::string& context);
  static void LevelFail(int level, const std::string& context);
  // Stages carry the caller's context; a start remembers the stage for every later event.
  static void StageStart(int level, int stage, const std::string& context);
  static void StageComplete(int level, int stage, const std::string& context);
  static void StageFail(int level, int stage, const std::string& context);
  // {"world":"…","stage":"…","seq":…} (and "duration" when completed).
  static void ProgressionStart(const std::string& world, const std::string& stage, int seq);
  static void ProgressionCompleted(const std::string& world, const std::string& stage, int seq, int duration);
  static void ProgressionFailed(const std::string& world, const std::string& stage, int seq);

  static void NoAds();
  static void DisableNoAds();
  // Reports a completed store purchase, with an empty placement.
  static void SendIAP(const Engine::Devices::StorePurchase& purchase, bool valid);
  // With a placement: the "iap" event's placement is the placement + "_" + the product id.
  static void SendIAP(const Engine::Devices::StorePurchase& purchase, const std::string& placement, bool valid);

  // The banner (hidden while no-ads is on) and its automatic refresh.
  static void ShowBanner();
  static void HideBanner();
  // Whether the banner is on screen or will be once it is created.
  static bool bannerShown();
  // Stop or restart the banner's automatic refresh; nothing unless the SDK is initialized and the
  // banner is showing.
  static void StopBannerAutoRefresh();
  static void StartBannerAutoRefresh();
  static bool bannerAutoRefresh();

  // Interstitials: while no-ads is on none is available, and a show calls its callback at once
  // (when given) and answers false.
  static bool InterstitialAvailable(const std::string& placement);
  static bool ShowInterstitial(const std::string& placement, const std::function<void()>& onInterstitialCallback);
  static bool ShowInterstitial(const std::string& placement);

  // Rewarded videos (no-ads does not stop them).
  static bool RewardedAvailable(const std::string& placement);
  // A rewarded button became visible: "rew_pre" when a video is available, else "rew_nofill".
  static void RewardedButtonActive(const std::string& placement);
  static void ShowRewarded(const std::string& placement, const std::function<void(bool)>& onRewardedCallback);

  static int GetServerTime() { return OrvantaSpace::OrvantaServerManager::GetServerTime(); }
  // The store's rate prompt, through the native plugin.
  static void ShowRatePopup();
  // The consent popup: the mediation SDK's flow in a consent region, else the SDK's own popup.
  static void ShowGDPRPopup();
  // Once per run: the event "game_start" with the load time and the session number.
  static void LogGameLoadTime();
  static void CrashlyticsCustomKey(const std::string& key, const std::string& value);
  // Hands an exception to the exception reporter, as a logged exception would be.
  static void LogException(const std::string& exception, const std::string& stackTrace);

  // The SDK's own texts.
  static std::string GetLocalizedText(const std::string& key, const std::optional<std::string>& val1 = std::nullopt,
                                      const std::optional<std::string>& val2 = std::nullopt,
                                      const std::optional<std::string>& val3 = std::nullopt,
                                      const std::optional<std::string>& val4 = std::nullopt,
                                      const std::optional<std::string>& val5 = std::nullopt);
  static void OverrideLanguage(OrvantaSpace::OrvantaLanguages language);

  // Back to a fresh process: the SDK core, the simulated devices and the banner.
  static void ResetForNewRun();

  // Every event the native plugin received: name and context.
  static Engine::Event<const std::string&, const std::string&>& OnEventSent();
};
