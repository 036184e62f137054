/*
 * Loads and shows app-open adverts at start-up, on return to the app and after interstitials.
 * Start runs InitRoutine, which waits for the SDK, copies the remote settings into members,
 * subscribes to the mediation events and, once the mediation SDK is ready, starts the first load
 * and showing. From then on events drive the cycle: a failed load is retried after a growing
 * delay, and closing an advert loads the next. The static appOpenAdShownOrSkipped_ records that
 * the start-up step is over; watchdogs set it too when a wait takes too long.
 */
#include "sdk_extensions/AppOpenAds/AppOpenAds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/devices/Attribution.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaAds.h"
#include "sdk/OrvantaManager.h"

namespace Kestrow::OrvantaExternals::AppOpenAds {

namespace {
using Engine::Devices::AdErrorInfo;
using Engine::Devices::AdInfo;
using Engine::Devices::AdMediation;
using OrvantaSpace::OrvantaAds;
using OrvantaSpace::OrvantaManager;

// The mediation SDK's values go into quoted JSON strings: escaped, so a quote cannot end one early.
std::string Q(const std::string& value) { return OrvantaAds::Quoted(value); }

// From the `ad_unit_identifier` pair on: the tail the loaded and closed contexts share.
std::string NetworkTail(const AdInfo& info) {
  // Ends with the object's closing brace, so a caller opens the object, adds its own pairs and
  // puts this last.
  return "\"network\": \"" + Q(info.networkName) + "\", \"ad_unit_identifier\": \" " + Q(info.adUnitIdentifier) +
         "\" , \"network_placement\":\"" + Q(info.networkPlacement) + "\", \"creative_identifier\":\"" +
         Q(info.creativeIdentifier) + "\", \"placement\": \"" + Q(info.placement) + "\", \"revenue_cpm\": \"" +
         OrvantaAds::RevenueText(info.revenue) + "\"}";
}
}  // namespace

void AppOpenAds::Initialize() {
  ResetForNewRun();
  auto go = Engine::GameObject::Create(kObjectName);
  Engine::World::Current().DontDestroyOnLoad(go.get());
  go->AddComponent<AppOpenAds>();
}

void AppOpenAds::ResetForNewRun() { appOpenAdShownOrSkipped_ = false; }

float AppOpenAds::RetryDelaySeconds(int attempt) {
  // Doubles per failure up to a cap: attempt 1 waits 2 seconds, attempt 3 waits 8, and from
  // attempt 6 on it stays at 64.
  return std::pow(2.0f, static_cast<float>(std::min(6, attempt)));
}

std::string AppOpenAds::LoadedContext(const AdInfo& info) {
  return "{\"waterfall_info_name\": \" " + Q(info.waterfallInfo.name) + "\", \"waterfall_info_latency\": \"" +
         std::to_string(info.waterfallInfo.latencyMillis) + "\", " + NetworkTail(info);
}

std::string AppOpenAds::ClosedContext(const std::string& placement, const AdInfo& info) {
  return "{\"placement\": \" " + Q(placement) + "\", " + NetworkTail(info);
}

std::string AppOpenAds::FailureContext(const AdErrorInfo& error) {
  return "{\"error_info\": \"" + Q(error.ToString()) + "\", \"waterfall_info_name\": \" " + Q(error.waterfallInfo.name) +
         "\", \"waterfall_info_latency\": \"" + std::to_string(error.waterfallInfo.latencyMillis) + "\" }";
}

void AppOpenAds::Start() { initRoutine = StartCoroutine(InitRoutine()); }

void AppOpenAds::OnDestroy() {
  Unsubscribe();
  // Unsubscribe covers the advert events and returns early if they were never added; this listener
  // is registered before them, in InitRoutine, and needs its own removal.
  AdMediation::OnSdkInitializedEvent().RemoveAll(this);
}

Engine::Routine AppOpenAds::InitRoutine() {
  AdMediation::OnSdkInitializedEvent().Add([this] { adsSdkInitialized = true; }, this);
  // Checked after the listener is registered, so an SDK that was ready beforehand is noticed here
  // and one that becomes ready later is noticed by the listener.
  if (AdMediation::IsInitialized()) adsSdkInitialized = true;
  StartCoroutine(Watchdog([] { return OrvantaManager::initialized; }, 3));
  while (!OrvantaManager::initialized) co_await Engine::NextFrame{};
  const auto& section = Orvanta::remoteConfig().AppOpenAdsData;
  std::optional<AppOpenAdsData> data;
  if (section) data = Engine::SdkJson::Deserialize<AppOpenAdsData>(*section);
  if (!data) co_return;
  appOpenAdsEnabled = data->enabled;
  appOpenAdUnits = data->adUnitId;
  appOpenAdsOnPauseEnabled = data->onPauseEnabled;
  appOpenAdsOnPauseDelay = data->onPauseDelay;
  appOpenAdsAfterInterstitial = data->afterInterstitial;
  // No start-up advert will come in this case, so the step is marked as over at once and nothing
  // is subscribed or loaded.
  if (OrvantaManager::noAds || !appOpenAdsEnabled) {
    appOpenAdShownOrSkipped_ = true;
    co_return;
  }
  // Comes before the first fetch; a loaded event without a listener would leave the start-up
  // routine waiting.
  Subscribe();
  while (!adsSdkInitialized) co_await Engine::NextFrame{};
  waitAndShowAppOpenAd = StartCoroutine(WaitAndShowAppOpenAdRoutine());
}

Engine::Routine AppOpenAds::WaitAndShowAppOpenAdRoutine() {
  FetchAppOpenAd();
  StartCoroutine(Watchdog([this] { return appOpenAdLoaded; }, 3));
  while (!appOpenAdLoaded) co_await Engine::NextFrame{};
  TryShowAppOpenAd("app_start");
  // Set whether or not TryShowAppOpenAd showed something; the start-up step is over either way.
  appOpenAdShownOrSkipped_ = true;
}

// Only marks the start-up showing as skipped: the routine it watches goes on and shows whenever
// the first advert loads.
Engine::Routine AppOpenAds::Watchdog(std::function<bool()> predicate, int attempts) {
  // With 3 attempts the checks fall at about 0, 1 and 2 seconds; if none passes, the flag is set
  // at about 3.
  for (int check = 0; check < attempts; ++check) {
    if (check > 0) co_await Engine::WaitForSecondsRealtime{1.0f};
    if (predicate()) co_return;
  }
  co_await Engine::WaitForSecondsRealtime{1.0f};
  appOpenAdShownOrSkipped_ = true;
}

Engine::Routine AppOpenAds::FetchAppOpenAdRoutine(float delay) {
  co_await Engine::WaitForSecondsRealtime{delay};
  FetchAppOpenAd();
}

void AppOpenAds::FetchAppOpenAd() {
  AdMediation::LoadAppOpenAd(appOpenAdUnits);
  OrvantaManager::SendAdEvent("appopen_fetch", "", "", true);
}

bool AppOpenAds::TryShowAppOpenAd(const std::string& placement) {
  if (OrvantaManager::noAds || !AdMediation::IsAppOpenAdReady(appOpenAdUnits)) return false;
  // Kept in a member because the shown, closed and paid events arrive later and report it.
  appopen_placement = placement;
  OrvantaManager::SendAdEvent("appopen_start", placement, placement, false);
  AdMediation::ShowAppOpenAd(appOpenAdUnits);
  return true;
}

void AppOpenAds::OnApplicationPause(bool paused) {
  if (paused) return;
  if (!adsSdkInitialized || !appOpenAdsEnabled || !appOpenAdsOnPauseEnabled || !appOpenAdsCanShow) return;
  const float now = Engine::Time::time();
  // With a delay of 30, a return at 100 seconds moves the next chance to 130: a return at 120 does
  // nothing, one at 131 tries again. The window starts before the attempt, so it runs even if no
  // advert was ready.
  if (!(now > appOpenAdsOnPauseNextTime)) return;
  appOpenAdsOnPauseNextTime = now + static_cast<float>(appOpenAdsOnPauseDelay);
  TryShowAppOpenAd("app_pause");
}

void AppOpenAds::Subscribe() {
  // A second set of listeners would send each event twice and load two adverts per closing.
  if (subscribed_) return;
  subscribed_ = true;
  auto& appOpen = AdMediation::AppOpen();
  appOpen.OnAdLoadedEvent.Add(
      [this](const std::string&, const AdInfo& info) {
        OrvantaManager::SendAdEvent("appopen_loaded", "", info.networkName, info.networkPlacement, info.revenue,
                                    LoadedContext(info), false);
        OrvantaManager::SendEvent("waterfall_info_appopen_loaded", OrvantaAds::WaterfallContext(info.waterfallInfo));
        appOpenRetryAttempt = 0;
        // Releases the start-up wait. Showing goes by IsAppOpenAdReady instead, so this flag may
        // stay true after the advert has been used.
        appOpenAdLoaded = true;
      },
      this);
  appOpen.OnAdLoadFailedEvent.Add(
      [this](const std::string&, const AdErrorInfo& error) {
        OrvantaManager::SendAdEvent("appopen_not_loaded", "", FailureContext(error), false);
        OrvantaManager::SendEvent("waterfall_info_appopen_not_loaded", OrvantaAds::WaterfallContext(error.waterfallInfo));
        appopen_placement.clear();
        ++appOpenRetryAttempt;
        // The count is raised first, so the first failure already waits 2 seconds; a successful
        // load sets it back to 0.
        StartCoroutine(FetchAppOpenAdRoutine(RetryDelaySeconds(appOpenRetryAttempt)));
        appOpenAdLoaded = false;
      },
      this);
  appOpen.OnAdDisplayedEvent.Add(
      [this](const std::string&, const AdInfo& info) {
        OrvantaManager::SendAdEvent("appopen_shown", appopen_placement, info.networkName, info.networkPlacement,
                                    info.revenue, appopen_placement, false);
      },
      this);
  appOpen.OnAdHiddenEvent.Add(
      [this](const std::string&, const AdInfo& info) {
        OrvantaManager::SendAdEvent("appopen_closed", "", info.networkName, info.networkPlacement, info.revenue,
                                    ClosedContext(appopen_placement, info), false);
        FetchAppOpenAd();
      },
      this);
  appOpen.OnAdRevenuePaidEvent.Add(
      [this](const std::string&, const AdInfo& info) {
        OrvantaManager::SendAdEvent("appopen_paid", appopen_placement, info.networkName, info.networkPlacement,
                                    info.revenue, ClosedContext(appopen_placement, info), false);
        Engine::Devices::Attribution::AdRevenue record;
        record.source = "applovin_max_sdk";
        record.revenue = info.revenue;
        record.currency = "USD";
        record.network = info.networkName;
        record.placement = info.placement;
        Engine::Devices::Attribution::TrackAdRevenue(record);
      },
      this);
  // Another full-screen advert can pause and resume the app. From its payment to its closing this
  // flag keeps OnApplicationPause from adding an app-open advert on top; the rewarded listeners
  // below do the same.
  AdMediation::Interstitial().OnAdRevenuePaidEvent.Add(
      [this](const std::string&, const AdInfo&) { appOpenAdsCanShow = false; }, this);
  AdMediation::Interstitial().OnAdHiddenEvent.Add(
      [this](const std::string&, const AdInfo&) {
        appOpenAdsCanShow = true;
        if (appOpenAdsAfterInterstitial) TryShowAppOpenAd("after_interstitial");
      },
      this);
  AdMediation::Rewarded().OnAdRevenuePaidEvent.Add(
      [this](const std::string&, const AdInfo&) { appOpenAdsCanShow = false; }, this);
  AdMediation::Rewarded().OnAdHiddenEvent.Add([this](const std::string&, const AdInfo&) { appOpenAdsCanShow = true; },
                                              this);
}

void AppOpenAds::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  auto& appOpen = AdMediation::AppOpen();
  // RemoveAll goes by owner, so the loop can cover these five events for each format, including
  // those never subscribed to. The listeners capture `this` and must not outlive it.
  for (auto* kind : {&appOpen, &AdMediation::Interstitial(), &AdMediation::Rewarded()}) {
    kind->OnAdLoadedEvent.RemoveAll(this);
    kind->OnAdLoadFailedEvent.RemoveAll(this);
    kind->OnAdDisplayedEvent.RemoveAll(this);
    kind->OnAdHiddenEvent.RemoveAll(this);
    kind->OnAdRevenuePaidEvent.RemoveAll(this);
  }
}

}  // namespace Kestrow::OrvantaExternals::AppOpenAds
