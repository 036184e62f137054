#pragma once
// App-open adverts of the mediation SDK: one at start-up ("app_start"), on a return from the
// background ("app_pause") and right after an interstitial closes ("after_interstitial"), loaded
// ahead and reloaded after every showing and, with growing delays, after every failure.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/devices/AdMediation.h"
#include "engine/data/Json.h"

namespace Kestrow::OrvantaExternals::AppOpenAds {

struct AppOpenAdsData {
  bool enabled = false;
  std::string adUnitId;
  bool onPauseEnabled = false;
  int onPauseDelay = 0;
  bool afterInterstitial = false;
  ENGINE_JSON_FIELDS(AppOpenAdsData, enabled, adUnitId, onPauseEnabled, onPauseDelay, afterInterstitial)
};

class AppOpenAds : public Engine::Component {
 public:
  static constexpr const char* kLoadTimeEntryName = "AppOpenAds.Initialize";
  static constexpr const char* kObjectName = "[AppOpenAds]";

  bool adsSdkInitialized = false;
  std::string appopen_placement;
  std::string appOpenAdUnits;
  int appOpenRetryAttempt = 0;
  bool appOpenAdLoaded = false;
  float appOpenAdsOnPauseNextTime = 0.0f;
  bool appOpenAdsCanShow = true;
  bool appOpenAdsEnabled = false;
  bool appOpenAdsOnPauseEnabled = false;
  int appOpenAdsOnPauseDelay = 0;
  bool appOpenAdsAfterInterstitial = false;
  Engine::RoutineHandle initRoutine;
  Engine::RoutineHandle waitAndShowAppOpenAd;

  // The load-time entry: the persistent "[AppOpenAds]" object.
  static void Initialize();
  static bool AppOpenAdShownOrSkipped() { return appOpenAdShownOrSkipped_; }

  bool TryShowAppOpenAd(const std::string& placement);
  void FetchAppOpenAd();

  // The retry delay after `attempt` consecutive failures: 2 to the power min(6, attempt) seconds.
  static float RetryDelaySeconds(int attempt);
  // The analytics contexts, values escaped as JSON strings.
  static std::string LoadedContext(const Engine::Devices::AdInfo& info);
  static std::string ClosedContext(const std::string& placement, const Engine::Devices::AdInfo& info);
  static std::string FailureContext(const Engine::Devices::AdErrorInfo& error);

  static void ResetForNewRun();

  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  Engine::Routine InitRoutine();
  Engine::Routine WaitAndShowAppOpenAdRoutine();
  Engine::Routine Watchdog(std::function<bool()> predicate, int attempts);
  Engine::Routine FetchAppOpenAdRoutine(float delay);
  void Subscribe();
  void Unsubscribe();

  static inline bool appOpenAdShownOrSkipped_ = false;
  bool subscribed_ = false;
};

}  // namespace Kestrow::OrvantaExternals::AppOpenAds
