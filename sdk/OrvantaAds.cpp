/*
 * Runs interstitials, rewarded videos and the banner from remote settings, with the game's own
 * house adverts as a fallback. Init creates a persistent host object whose routine waits for the
 * remote config, starts the bidding, quality and mediation SDKs in that order, and then sets up
 * each advert kind. From there the SDK callbacks drive everything: they update the shared static
 * flags, report events and revenue, and restart the fetch loops. The Show methods read the same
 * flags and timers, and hand their callback to the close or failure handlers.
 */
#include "sdk/OrvantaAds.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/AdBidding.h"
#include "engine/devices/AdQuality.h"
#include "engine/devices/Attribution.h"
#include "sdk/CrossPromoHook.h"
#include "sdk/OrvantaManager.h"
#include "sdk/OrvantaPlatformManager.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace OrvantaSpace {

namespace {
using Engine::Devices::AdBidding;
using Engine::Devices::AdErrorInfo;
using Engine::Devices::AdInfo;
using Engine::Devices::AdMediation;
using Engine::Devices::AdQuality;
using Prefs = Engine::PlayerPrefs;
using Remote = OrvantaRemoteConfig;

constexpr const char* kBannerPosition = "BottomCenter";
constexpr Engine::Devices::AdColor kOpaqueWhite{1, 1, 1, 1};
constexpr Engine::Devices::AdColor kTransparent{0, 0, 0, 0};

// Has no behaviour of its own; it exists so that the routines below have an owner that outlives
// scene changes.
class AdsHost : public Engine::Behaviour {};

// Kept inside a function so that it is constructed at first use, whatever the order in which other
// statics are built.
Engine::Ptr<AdsHost>& Host() {
  static Engine::Ptr<AdsHost> host;
  return host;
}

std::string& QualityKey() {
  static std::string key = "00000000-0000-0000-0000-000000000000";
  return key;
}
std::string& MediationKey() {
  static std::string key = "mediation-sdk-key-placeholder";
  return key;
}

float Now() { return Engine::Time::time(); }
bool NoAds() { return OrvantaManager::noAds; }
ICrossPromoAds* House() { return CrossPromoHook::Get(); }

Engine::RoutineHandle Start(Engine::Routine routine) {
  // Without a host, so before Init or after ResetForNewRun, the routine is dropped and the caller
  // gets an empty handle.
  if (!Host()) return {};
  return Host()->StartCoroutine(std::move(routine));
}

// Sent once the SDK manager is initialized, from the next frame on.
Engine::Routine SendWhenInitialized(std::string name, std::string context) {
  // The wait comes before the test, so at least one frame passes even when the manager is already
  // up. Name and context are taken by value because the routine outlives the caller's strings.
  do {
    co_await Engine::NextFrame{};
  } while (!OrvantaManager::initialized);
  OrvantaManager::SendEvent(name, context);
}
// For events raised during start-up, when OrvantaManager may not be initialized yet; later code
// calls SendEvent directly.
void SendDelayed(const std::string& name, const std::string& context) { Start(SendWhenInitialized(name, context)); }

// Full is for events that come with an AdInfo and can name the network and revenue; Short is for
// those without one, such as requests and load failures.
void Full(const std::string& name, const std::string& placement, const AdInfo& info, const std::string& context,
          bool batch) {
  OrvantaManager::SendAdEvent(name, placement, info.networkName, info.networkPlacement, info.revenue, context, batch);
}
void Short(const std::string& name, const std::string& placement, const std::string& context, bool batch) {
  OrvantaManager::SendAdEvent(name, placement, context, batch);
}

void ReportRevenue(const AdInfo& info) {
  Engine::Devices::Attribution::AdRevenue record;
  record.source = "applovin_max_sdk";
  record.revenue = info.revenue;
  record.currency = "USD";
  record.network = info.networkName;
  record.placement = info.placement;
  // CountWatchedAds both tests the placement and updates watchedAdsCounter, so the counter is read
  // only after it returns true. For other placements impressionsCount stays as the record was
  // created.
  if (OrvantaAds::CountWatchedAds(info.placement)) record.impressionsCount = OrvantaAds::watchedAdsCounter;
  Engine::Devices::Attribution::TrackAdRevenue(record);
  if (Remote::gameInternalSettings.firebase_ads_events_enabled) {
    // The attribution record has already been sent at this point, and a failure here is only
    // logged, so it does not break off the SDK callback that is running.
    try {
      OrvantaPlatformManager::FirebaseAdRevenue(info.adFormat, info.revenue, info.networkName, info.adUnitIdentifier);
    } catch (const std::exception& e) {
      Engine::Log::Warning(std::string("Orvanta: advert revenue call failed: ") + e.what());
    }
  }
}

bool ContainsIgnoringCase(const std::string& text, const std::string& word) {
  auto lower = [](std::string s) {
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  return lower(text).find(lower(word)) != std::string::npos;
}

// A fetch loop: 0, 5, 10 … up to 35 s of real time between attempts, until an advert is fetched.
// The wait is never reset, so once it reaches the cap every later loop waits that long.
Engine::Routine FetchLoop(const bool& fetched, float& delay, const float& count, void (*fetch)()) {
  // The reference parameters must name static members, since the routine reads them again after
  // each wait. A failed load needs no restart: fetched is still false, so the loop simply goes
  // round again.
  while (!fetched) {
    // The wait follows the number of requests made: counts 0, 1 and 2 give 0, 5 and 10 s, and
    // count 7 gives 35 s, after which the test fails and the value stays. A successful load sets
    // the count to 0, so below the cap the next loop starts again from 0 s.
    if (delay < OrvantaAds::timeBetweenFetch) delay = count * 5.0f;
    co_await Engine::WaitForSecondsRealtime{delay};
    // May do nothing when a load is already running. The count then stays the same, and so does
    // the next wait.
    fetch();
  }
}
Engine::Routine InterstitialFetchLoop() {
  return FetchLoop(OrvantaAds::interstitialFetched, OrvantaAds::fetchInterstitialDelay,
                   OrvantaAds::interstitialFetchCount, &OrvantaAds::FetchInterstitial);
}
Engine::Routine RewardedFetchLoop() {
  return FetchLoop(OrvantaAds::rewardedFetched, OrvantaAds::fetchRewardDelay, OrvantaAds::rewardedFetchCount,
                   &OrvantaAds::FetchRewarded);
}

// Counts shown rewarded videos, so that a late reward is matched to its own video.
int& RewardedVideoId() {
  static int id = 0;
  return id;
}

// The hide came before the reward: the answer waits up to a second of real time for it.
Engine::Routine AnswerAfterLateReward(int videoId, std::function<void(bool)> callback) {
  // Real time is used so that a paused or slowed game clock cannot stretch the wait.
  const double until = Engine::Time::realtimeSinceStartupAsDouble() + OrvantaAds::kLateRewardWaitSeconds;
  while (!(OrvantaAds::rewarded && RewardedVideoId() == videoId) &&
         Engine::Time::realtimeSinceStartupAsDouble() < until)
    co_await Engine::NextFrame{};
  // The id is tested again because another video may have started meanwhile. If video 4 is waiting
  // and video 5 starts, a reward for 5 does not count for 4, whose answer is false once the wait
  // runs out.
  callback(OrvantaAds::rewarded && RewardedVideoId() == videoId);
}

// ---- Handlers -------------------------------------------------------------------------------

void OnSdkInitialized() {
  // Set before the early return because StartupRoutine waits for this flag whether or not the
  // quality SDK is used.
  OrvantaAds::adsSdkInitialized = true;
  if (!OrvantaAds::appHarbrEnabled) return;
  const auto& internals = Remote::adsInternalSettings;
  if (internals.appharbr_rewarded_watch) AdQuality::WatchUnit(OrvantaAds::_rewardedVideoAdUnits, AdQuality::AdFormat::Rewarded);
  // Rewarded videos are watched before this test because they are still offered when noAds is set;
  // interstitials and the banner are not set up in that case.
  if (NoAds()) return;
  if (internals.appharbr_interstitial_watch)
    AdQuality::WatchUnit(OrvantaAds::_interstitialAdUnits, AdQuality::AdFormat::Interstitial);
  if (internals.appharbr_banner_watch)
    AdQuality::WatchUnit(OrvantaAds::_bannerAdUnits, AdQuality::AdFormat::Banner, kBannerPosition);
}

void OnQualityInitialized(const std::optional<std::string>& error) {
  if (!OrvantaAds::appHarbrEnabled) return;
  // Set on an error too. StartupRoutine waits for this flag before it starts the mediation SDK, so
  // leaving it false would hold up all adverts.
  OrvantaAds::appHarbrReady = true;
  if (error)
    SendDelayed("appharbr_init_error", *error);
  else
    SendDelayed("appharbr_init", "");
}

void OnQualityBlocked(AdQuality::AdFormat format) {
  if (!OrvantaAds::appHarbrEnabled) return;
  switch (format) {
    case AdQuality::AdFormat::Banner:
      OrvantaManager::SendEvent("appharbr_banner_blocked", "");
      break;
    case AdQuality::AdFormat::Interstitial:
      OrvantaManager::SendEvent("appharbr_int_blocked", "");
      // FetchInterstitial refuses to load while any of these is true, so they are cleared before
      // the new loop starts.
      OrvantaAds::interstitialFetching = OrvantaAds::interstitialFetched = OrvantaAds::interstitialShowing = false;
      Start(InterstitialFetchLoop());
      break;
    case AdQuality::AdFormat::Rewarded:
      OrvantaManager::SendEvent("appharbr_rew_blocked", "");
      OrvantaAds::rewardedFetched = OrvantaAds::rewardedShowing = false;
      Start(RewardedFetchLoop());
      break;
    default:
      break;
  }
}

void OnQualityAnalyzed(AdQuality::AdFormat format) {
  if (!OrvantaAds::appHarbrEnabled) return;
  switch (format) {
    case AdQuality::AdFormat::Banner: OrvantaManager::SendEvent("appharbr_banner_analyzed", ""); break;
    case AdQuality::AdFormat::Interstitial: OrvantaManager::SendEvent("appharbr_int_analyzed", ""); break;
    case AdQuality::AdFormat::Rewarded: OrvantaManager::SendEvent("appharbr_rew_analyzed", ""); break;
    default: break;
  }
}

// Must run once per run, which InitInterstitial ensures; a second set of handlers would send each
// event twice.
void SubscribeInterstitial() {
  auto& cb = AdMediation::Interstitial();
  cb.OnAdLoadedEvent.Add([](const std::string&, const AdInfo& info) {
    OrvantaAds::interstitialFetching = false;
    OrvantaAds::interstitialFetched = true;
    // Brings the next fetch loop back to a short wait, unless the wait has already reached its
    // cap.
    OrvantaAds::interstitialFetchCount = 0;
    Full("int_loaded", "", info, OrvantaAds::LoadContext(info), false);
    OrvantaManager::SendEvent("waterfall_info_int_loaded", OrvantaAds::WaterfallContext(info.waterfallInfo));
  });
  cb.OnAdLoadFailedEvent.Add([](const std::string&, const AdErrorInfo& error) {
    // Only the flags change here. The fetch loop that asked for this load is still running and
    // asks again after its next wait.
    OrvantaAds::interstitialFetching = OrvantaAds::interstitialFetched = false;
    Short("int_not_loaded", "", OrvantaAds::LoadErrorContext(error), false);
    OrvantaManager::SendEvent("waterfall_info_int_not_loaded", OrvantaAds::WaterfallContext(error.waterfallInfo));
    OrvantaAds::interstitial_placement.clear();
  });
  cb.OnAdDisplayedEvent.Add([](const std::string&, const AdInfo& info) {
    OrvantaAds::timeSinceLastInterstitial = Now();
    const std::string& p = OrvantaAds::interstitial_placement;
    Full("int_shown", p, info, p, false);
    OrvantaAds::_adsAudioFixer.FixAudio();
  });
  cb.OnAdDisplayFailedEvent.Add([](const std::string&, const AdErrorInfo&, const AdInfo&) {
    // The slot is emptied before the call, so a later hide event cannot run the same callback
    // again.
    if (auto callback = std::exchange(OrvantaAds::CloseInterstitialCallback, nullptr)) callback();
    OrvantaAds::interstitialFetching = OrvantaAds::interstitialFetched = OrvantaAds::interstitialShowing = false;
    Start(InterstitialFetchLoop());
  });
  cb.OnAdHiddenEvent.Add([](const std::string&, const AdInfo& info) {
    if (auto callback = std::exchange(OrvantaAds::CloseInterstitialCallback, nullptr)) callback();
    Full("int_closed", "", info, OrvantaAds::ShowContext(OrvantaAds::interstitial_placement, info), false);
    // The pause between interstitials is counted from the close, replacing the stamps taken at the
    // show and at the display. With a 60 s pause, an advert shown at 100 s and closed at 130 s
    // holds back the next one until 190 s.
    OrvantaAds::timeSinceLastInterstitial = Now();
    OrvantaAds::interstitialFetching = OrvantaAds::interstitialFetched = OrvantaAds::interstitialShowing = false;
    Start(InterstitialFetchLoop());
    OrvantaAds::_adsAudioFixer.FixAudio();
  });
  cb.OnAdRevenuePaidEvent.Add([](const std::string&, const AdInfo& info) {
    const std::string& p = OrvantaAds::interstitial_placement;
    Full("int_paid", p, info, OrvantaAds::ShowContext(p, info), false);
    ReportRevenue(info);
  });
  cb.OnAdClickedEvent.Add([](const std::string&, const AdInfo& info) {
    Full("int_clicked", "", info, OrvantaAds::ShowContext(OrvantaAds::interstitial_placement, info), false);
  });
}

// The counterpart of SubscribeInterstitial, with one more concern: the reward and the hide are
// separate events and can come in either order.
void SubscribeRewarded() {
  auto& cb = AdMediation::Rewarded();
  cb.OnAdLoadedEvent.Add([](const std::string&, const AdInfo& info) {
    OrvantaAds::rewardedFetching = false;
    OrvantaAds::rewardedFetched = true;
    OrvantaAds::rewardedFetchCount = 0;
    Full("rew_loaded", "", info, OrvantaAds::LoadContext(info), false);
    OrvantaManager::SendEvent("waterfall_info_rew_loaded", OrvantaAds::WaterfallContext(info.waterfallInfo));
  });
  cb.OnAdLoadFailedEvent.Add([](const std::string&, const AdErrorInfo& error) {
    OrvantaAds::rewardedFetching = OrvantaAds::rewardedFetched = false;
    Short("rew_not_loaded", "", OrvantaAds::RewardedLoadErrorContext(error), false);
    OrvantaManager::SendEvent("waterfall_info_rew_not_loaded", OrvantaAds::WaterfallContext(error.waterfallInfo));
    OrvantaAds::rewarded_placement.clear();
  });
  cb.OnAdReceivedRewardEvent.Add([](const std::string&, const AdInfo& info) {
    // Only noted here; the player's answer is given by the hide handler, or by
    // AnswerAfterLateReward when the hide came first. The "rew_shown" event depends on the reward,
    // so a video closed early produces "rew_start" and "rew_closed" without it.
    OrvantaAds::rewarded = true;
    const std::string& p = OrvantaAds::rewarded_placement;
    Full("rew_shown", p, info, p, false);
  });
  cb.OnAdDisplayFailedEvent.Add([](const std::string&, const AdErrorInfo&, const AdInfo&) {
    // A video that could not be displayed earns nothing, so the caller is answered at once instead
    // of waiting for a hide event.
    if (auto callback = std::exchange(OrvantaAds::ShowRewardedCallback, nullptr)) callback(false);
    OrvantaAds::rewardedFetched = OrvantaAds::rewardedShowing = false;
    Start(RewardedFetchLoop());
    OrvantaAds::_adsAudioFixer.FixAudio();
  });
  cb.OnAdHiddenEvent.Add([](const std::string&, const AdInfo& info) {
    // Taking the callback out of the slot limits it to one answer. It is given at once when the
    // reward is in or no host can run a wait; otherwise the callback moves into the waiting
    // routine.
    if (auto callback = std::exchange(OrvantaAds::ShowRewardedCallback, nullptr)) {
      // A reward reported after the hide still belongs to this video.
      if (OrvantaAds::rewarded || !Host())
        callback(OrvantaAds::rewarded);
      else
        Start(AnswerAfterLateReward(RewardedVideoId(), std::move(callback)));
    }
    Full("rew_closed", "", info, OrvantaAds::ShowContext(OrvantaAds::rewarded_placement, info), false);
    // A rewarded video can end the start phase. With 100 s on the clock, after_rewarded at 30 and
    // a start delay of 120, 130 > 120 holds, so from now on interstitials follow the between and
    // after_rewarded pauses instead of the start delay.
    if (Now() + static_cast<float>(Remote::adsConfig.after_rewarded) > static_cast<float>(OrvantaAds::TimeAfterStart())) {
      OrvantaAds::_skipStartInterstitialAds = true;
      Prefs::SetInt("firstInstallation", 1);
    }
    OrvantaAds::timeSinceLastRewarded = Now();
    OrvantaAds::rewardedShowing = false;
    Start(RewardedFetchLoop());
    OrvantaAds::_adsAudioFixer.FixAudio();
  });
  cb.OnAdRevenuePaidEvent.Add([](const std::string&, const AdInfo& info) {
    const std::string& p = OrvantaAds::rewarded_placement;
    Full("rew_paid", p, info, OrvantaAds::ShowContext(p, info), false);
    ReportRevenue(info);
  });
  cb.OnAdClickedEvent.Add([](const std::string&, const AdInfo& info) {
    Full("rew_clicked", "", info, OrvantaAds::ShowContext(OrvantaAds::rewarded_placement, info), false);
  });
}

void SubscribeBanner() {
  auto& cb = AdMediation::Banner();
  cb.OnAdLoadedEvent.Add([](const std::string& unit, const AdInfo&) {
    // Acts only while the house banner stands in for the network one; the network banner then
    // takes its place back. Ordinary loads and refreshes change nothing.
    if (!(OrvantaAds::bannerShowing && OrvantaAds::crossPromoBannerShowing)) return;
    AdMediation::SetBannerBackgroundColor(unit, kOpaqueWhite);
    if (House()) House()->HideBanner();
    OrvantaAds::crossPromoBannerShowing = false;
    // The pending retry would create the banner a second time.
    OrvantaAds::StopTryingShowBannerAfterDelay();
  });
  cb.OnAdLoadFailedEvent.Add([](const std::string& unit, const AdErrorInfo& error) {
    Short("banner_not_loaded", "", OrvantaAds::LoadErrorContext(error), true);
    OrvantaManager::SendEvent("waterfall_info_banner_not_loaded", OrvantaAds::WaterfallContext(error.waterfallInfo));
    // Nothing is replaced when no banner is wanted, or when the house banner is already up.
    if (!OrvantaAds::bannerShowing || OrvantaAds::crossPromoBannerShowing) return;
    AdMediation::SetBannerBackgroundColor(unit, kTransparent);
    AdMediation::HideBanner(unit);
    // The failed banner is removed altogether, which is why BannerRetry has to create it anew
    // rather than just show it.
    AdMediation::DestroyBanner(unit);
    if (House()) House()->ShowBanner();
    // bannerShowing stays true: the game still has a banner on screen, and this flag records that
    // it is the house one.
    OrvantaAds::crossPromoBannerShowing = true;
    OrvantaAds::TryShowBannerAfterDelay();
  });
  cb.OnAdClickedEvent.Add([](const std::string&, const AdInfo& info) {
    Full("banner_clicked", "", info, OrvantaAds::BannerClickedContext(info), true);
  });
  cb.OnAdRevenuePaidEvent.Add([](const std::string&, const AdInfo& info) {
    // Both "banner_shown" and "banner_paid" come from the paid event, so a banner is reported as
    // shown when it earns revenue.
    Full("banner_shown", "banner", info, "", true);
    Full("banner_paid", "banner", info, OrvantaAds::BannerPaidContext(info), false);
    ReportRevenue(info);
  });
}

// Bids are optional: either answer goes on to the next step.
void RequestBid(bool banner, int width, int height, const std::string& slot, const std::string& unit,
                const std::string& prefix, void (*setExtra)(const std::string&, const std::string&, const std::string&),
                std::function<void()> next) {
  // Everything is captured by value, since the answer may arrive after the caller's strings are
  // gone.
  auto onBid = [prefix, unit, setExtra, next](const std::string& response) {
    SendDelayed("amazon_" + prefix + "_loaded", "");
    // Must come before next(), which starts the load or creates the banner: the bid has to be on
    // the advert unit by then. The error path keeps the same order.
    setExtra(unit, "amazon_ad_response", response);
    next();
  };
  auto onError = [prefix, unit, setExtra, next](const AdBidding::BidError& error) {
    SendDelayed("amazon_" + prefix + "_error", error.code + ": " + error.message);
    setExtra(unit, "amazon_ad_error", error.code + ": " + error.message);
    next();
  };
  if (banner)
    AdBidding::LoadBannerBid(width, height, slot, onBid, onError);
  else
    AdBidding::LoadVideoBid(width, height, slot, onBid, onError);
}

Engine::Routine StartupRoutine() {
  // The unit ids, slots and switches below all come from the remote config, so nothing may be read
  // before it is in.
  co_await Engine::WaitUntil{[] { return Remote::initialized; }};
  const auto& internals = Remote::adsInternalSettings;
  OrvantaAds::_bannerAdUnits = internals.banner_id;
  OrvantaAds::_interstitialAdUnits = internals.interstitial_id;
  OrvantaAds::_rewardedVideoAdUnits = internals.rewarded_id;

  // An empty app id turns bidding off; the advert kinds then load without asking for a bid.
  if (internals.amazon_app_id.empty()) {
    OrvantaAds::amazonEnabled = false;
  } else {
    OrvantaAds::amazonEnabled = true;
    AdBidding::Initialize(internals.amazon_app_id);
    AdBidding::SetMediationProvider("max");
    AdBidding::SetSupportedMraidVersions({"1.0", "2.0", "3.0"});
    AdBidding::SetMraidPolicy("custom");
    SendDelayed("amazon_init", "");
  }

  // use_appharbr_version_settings picks which of two remote settings decides: the one in the
  // advert settings or the one in the game settings.
  OrvantaAds::appHarbrEnabled = Remote::gameInternalSettings.use_appharbr_version_settings
                                    ? internals.appharbr_enabled
                                    : Remote::gameInternalSettings.appharbr_enabled;
  if (!OrvantaAds::appHarbrEnabled) {
    SendDelayed("appharbr_disabled", "");
  } else {
    // The handlers are added before Initialize so that no early verdict is missed.
    AdQuality::OnAdBlocked().Add(&OnQualityBlocked);
    AdQuality::OnAdAnalyzed().Add(&OnQualityAnalyzed);
    AdQuality::Configuration configuration;
    configuration.apiKey = OrvantaAds::qualityApiKey();
    configuration.interstitialTimeLimit = internals.appharbr_inter_ad_time_limit;
    AdQuality::Initialize(configuration, "max", &OnQualityInitialized);
    // The mediation SDK starts only after this wait, so the quality SDK is in place before the
    // first advert can load. OnQualityInitialized ends the wait on success and on error alike.
    co_await Engine::WaitUntil{[] { return OrvantaAds::appHarbrReady; }};
  }

  // Subscribed before InitializeSdk, because the wait below depends on the flag this handler sets.
  AdMediation::OnSdkInitializedEvent().Add(&OnSdkInitialized);
  AdMediation::InitializeSdk(OrvantaAds::mediationSdkKey());
  AdMediation::SetVerboseLogging(false);
  co_await Engine::WaitUntil{[] { return OrvantaAds::adsSdkInitialized && AdMediation::IsInitialized(); }};
  OrvantaManager::CrashlyticsCustomKey("applovin_init", "");
  // From here on events are sent directly instead of through SendDelayed, so the manager has to be
  // ready.
  co_await Engine::WaitUntil{[] { return OrvantaManager::initialized; }};

  OrvantaAds::ShowMediationDebugger();
  OrvantaAds::SendNetworkSdkInfo();
  // noAds takes away interstitials and the banner but not rewarded videos, which the player starts
  // by choice.
  if (Remote::gameInternalSettings.interstitial_enabled && !NoAds()) OrvantaAds::InitInterstitial();
  if (Remote::gameInternalSettings.rewarded_enabled) OrvantaAds::InitRewarded();
  if (OrvantaAds::IsBannerEnabled() && !NoAds())
    OrvantaAds::InitializeBanner();
  else
    OrvantaAds::SendBannerRemoteDisabledEvent();
  // Until this is set, BetweenInterstitials returns the plain between_interstitial value.
  OrvantaAds::betweenInterstitialArray = Remote::adsConfig.between_interstitial_array;
  OrvantaAds::_crossPromoAdsTestMode = House() && House()->TestMode();
}

Engine::Routine BannerRoutine() {
  // Repeats the start-up conditions, so InitializeBanner may be called at any time after Init.
  co_await Engine::WaitUntil{
      [] { return OrvantaManager::initialized && OrvantaAds::adsSdkInitialized && AdMediation::IsInitialized(); }};
  // Tested after the wait because the ids are filled in, and noAds may change, while it lasts.
  // When it ends here bannerInitialized stays false, and ShowBanner only records the request.
  if (OrvantaAds::_bannerAdUnits.empty() || OrvantaAds::bannerShowing || NoAds()) co_return;
  SubscribeBanner();
  const auto& internals = Remote::adsInternalSettings;
  if (OrvantaAds::amazonEnabled && !internals.amazon_banner_id.empty()) {
    // The tablet size needs both a tablet and a tablet slot. With both, the bid is for 728x90; a
    // tablet without its own slot asks for 320x50 with the phone slot.
    const bool tablet = AdMediation::IsTablet() && !internals.amazon_banner_tablet_id.empty();
    RequestBid(true, tablet ? 728 : 320, tablet ? 90 : 50, tablet ? internals.amazon_banner_tablet_id : internals.amazon_banner_id,
               OrvantaAds::_bannerAdUnits, "banner", &AdMediation::SetBannerLocalExtraParameter,
               [] { OrvantaAds::CreateBannerAd(); });
  } else {
    OrvantaAds::CreateBannerAd();
  }
  Short("banner_init", "", "", true);
}

Engine::Routine BannerRetry() {
  // One attempt after 30 s of real time. The house banner stays up meanwhile and is removed by the
  // load handler once the network banner has loaded.
  co_await Engine::WaitForSecondsRealtime{30.0f};
  const std::string& unit = OrvantaAds::_bannerAdUnits;
  AdMediation::CreateBanner(unit, kBannerPosition);
  // Undoes the transparent background set when the previous banner failed.
  AdMediation::SetBannerBackgroundColor(unit, kOpaqueWhite);
  AdMediation::ShowBanner(unit);
}
}  // namespace

const std::string& OrvantaAds::qualityApiKey() { return QualityKey(); }
// Set this before StartupRoutine reaches the quality SDK, since the key is read when that SDK is
// configured. The same holds for the mediation key and InitializeSdk.
void OrvantaAds::SetQualityApiKey(std::string key) { QualityKey() = std::move(key); }
const std::string& OrvantaAds::mediationSdkKey() { return MediationKey(); }
void OrvantaAds::SetMediationSdkKey(std::string key) { MediationKey() = std::move(key); }

// ---- Start-up ---------------------------------------------------------------------------------

void OrvantaAds::Init() {
  auto go = Engine::GameObject::Create(kObjectName);
  // Scene changes would otherwise destroy the host, and with it every fetch loop and pending wait.
  Engine::World::Current().DontDestroyOnLoad(go.get());
  Host() = go->AddComponent<AdsHost>();
  // All three clocks start together, so the pauses are measured from the start of the run and not
  // from zero.
  gameStartTime = timeSinceLastInterstitial = timeSinceLastRewarded = Now();
  Start(StartupRoutine());
}

bool OrvantaAds::IsBannerEnabled() {
  return Remote::gameInternalSettings.use_banner_version_settings ? Remote::adsInternalSettings.banner_enabled
                                                                   : Remote::gameInternalSettings.banner_enabled;
}

void OrvantaAds::ShowMediationDebugger() {
  if (Remote::mediation_debugger) AdMediation::ShowMediationDebugger();
}

void OrvantaAds::SendNetworkSdkInfo() {
  // Built by hand as an array of objects, each text passed through Quoted; with no networks the
  // result is "[]".
  std::string json = "[";
  bool first = true;
  for (const auto& n : AdMediation::GetAvailableMediatedNetworks()) {
    if (!first) json += ",";
    first = false;
    json += "{\"network\": \"" + Quoted(n.name) + "\", \"AdapterVersion\": \"" + Quoted(n.adapterVersion) +
            "\", \"SdkVersion\": \"" + Quoted(n.sdkVersion) + "\"}";
  }
  OrvantaManager::SendEvent("networks_info", json + "]");
}

void OrvantaAds::SendBannerRemoteDisabledEvent() {
  // The caller also comes here when noAds is what stopped the banner, so the setting is tested
  // again and the event is sent only when the config is the reason.
  if (!IsBannerEnabled()) OrvantaManager::SendEvent("banner_disabled", "Banner disabled in remote config.");
}

// ---- Interstitials ----------------------------------------------------------------------------

void OrvantaAds::InitInterstitial() {
  // Guards against a second set of handlers and a second fetch loop.
  if (interstitialInit) return;
  interstitialInit = true;
  SubscribeInterstitial();
  // With bidding on, the first load waits for the bid's answer, and either outcome starts the
  // fetch loop. Without it the loop starts at once.
  const std::string& slot = Remote::adsInternalSettings.amazon_interstital_id;
  if (amazonEnabled && !slot.empty())
    RequestBid(false, 320, 480, slot, _interstitialAdUnits, "int", &AdMediation::SetInterstitialLocalExtraParameter,
               [] { Start(InterstitialFetchLoop()); });
  else
    Start(InterstitialFetchLoop());
}

void OrvantaAds::FetchInterstitial() {
  // Several fetch loops can be alive at once, for example after a blocked advert; these tests keep
  // them from asking for more than one load at a time.
  if (_interstitialAdUnits.empty() || interstitialFetched || interstitialFetching || interstitialShowing) return;
  interstitialFetching = true;
  // Counted only for real requests, as FetchLoop derives its wait from this number.
  interstitialFetchCount += 1;
  AdMediation::LoadInterstitial(_interstitialAdUnits);
  Short("int_fetch", "", "", true);
}

const OrvantaAdsPlacments* OrvantaAds::FindAdsPlacement(const std::string& placement) {
  // The first match wins. The pointer leads into the remote settings, so use it at once and do not
  // keep it.
  for (const auto& p : Remote::adsPlacmentSettings)
    if (p.placement == placement) return &p;
  return nullptr;
}

bool OrvantaAds::DontShowAdsByPlacement(const std::string& placement) {
  const OrvantaAdsPlacments* found = FindAdsPlacement(placement);
  // A placement that is not listed is allowed; a listed one is blocked by any status other than
  // exactly "on".
  return found && found->status != "on";
}

// A missing key reads as 0 and counts as a first installation. The first network interstitial
// shown writes 1, and a rewarded video can do so as well.
bool OrvantaAds::IsFirstGameInstallation() { return Prefs::GetInt("firstInstallation", 0) == 0; }

int OrvantaAds::TimeAfterStart() {
  const auto& c = Remote::adsConfig;
  // With after_first_start at 180 and after_start at 60, a first installation waits 180 s and
  // later runs 60 s. A zero after_first_start means 60 s for both.
  return IsFirstGameInstallation() && c.after_first_start > 0 ? c.after_first_start : c.after_start;
}

int OrvantaAds::BetweenInterstitials(int adsCounter, int timeBetweenInterstitial) {
  // The array holds one pause for each interstitial already shown. With {30, 60, 90}, counter 1
  // gives 30 and counter 3 gives 90, while 0 and 4 fall back to the plain value.
  if (!betweenInterstitialArray || adsCounter == 0 || adsCounter > static_cast<int>(betweenInterstitialArray->size()))
    return timeBetweenInterstitial;
  return (*betweenInterstitialArray)[adsCounter - 1];
}

bool OrvantaAds::CheckingInterstitalTimeIntervals() {
  const float now = Now();
  // Until the start phase ends only the start delay counts; the other two pauses are not looked
  // at.
  if (!_skipStartInterstitialAds) return now - gameStartTime >= static_cast<float>(TimeAfterStart());
  const auto& c = Remote::adsConfig;
  // Both pauses must be over. With an interstitial at 100 s and a pause of 60, and a rewarded
  // video at 150 s and a pause of 30, the next interstitial may come at 180 s.
  return now - timeSinceLastInterstitial >= static_cast<float>(BetweenInterstitials(interstitalCounter, c.between_interstitial)) &&
         now - timeSinceLastRewarded >= static_cast<float>(c.after_rewarded);
}

bool OrvantaAds::ShouldShowinterstitial(const std::string& placement) {
  // Covers permission and timing only; whether an advert is loaded is for InterstitialReady to
  // say.
  return adsSdkInitialized && !interstitialFetching && !DontShowAdsByPlacement(placement) &&
         CheckingInterstitalTimeIntervals();
}

bool OrvantaAds::InterstitialReady(const std::string& /*placement*/) {
  if (!adsSdkInitialized || !AdMediation::IsInterstitialReady(_interstitialAdUnits)) return false;
  if (appHarbrEnabled && Remote::adsInternalSettings.appharbr_interstitial_watch &&
      AdQuality::IsUnitBlocked(_interstitialAdUnits)) {
    // Not a pure query: a loaded advert that the quality SDK has blocked is given up here, and a
    // new one is fetched.
    interstitialFetching = interstitialFetched = interstitialShowing = false;
    Start(InterstitialFetchLoop());
    return false;
  }
  return true;
}

bool OrvantaAds::InterstitialAvailable(const std::string& placement) {
  return adsSdkInitialized && !interstitialShowing && ShouldShowinterstitial(placement) &&
         (InterstitialReady(placement) || (House() && House()->IsInterstitialAvailable(placement)));
}

// True means that an advert was started and the callback follows when it ends; false means that
// nothing is shown and the callback, if given, has already run.
bool OrvantaAds::ShowInterstitial(const std::string& placement, const std::function<void()>& callback) {
  if (!adsSdkInitialized || NoAds()) {
    if (callback) callback();
    return false;
  }
  // Refused like every other refusal, so that the caller's pending request ends.
  if (Remote::adsConfig.disabel_interstitial) {
    if (callback) callback();
    return false;
  }
  if (ShouldShowinterstitial(placement) && !_crossPromoAdsTestMode) {
    // Permitted but nothing usable is loaded, so the house advert takes the slot.
    if (!InterstitialReady(placement)) return ShowCrossPromoInterstitial(placement, callback);
    // All of this is set before the SDK call, because its event handlers use the callback and
    // placement and clear the showing flag.
    CloseInterstitialCallback = callback;
    interstitial_placement = placement;
    Short("int_start", placement, placement, false);
    _skipStartInterstitialAds = true;
    Prefs::SetInt("firstInstallation", 1);
    interstitialFetched = false;
    interstitialShowing = true;
    AdMediation::ShowInterstitial(_interstitialAdUnits, placement);
    timeSinceLastInterstitial = Now();
    // Also picks the next pause, through BetweenInterstitials.
    interstitalCounter += 1;
    return true;
  }
  // Reached in test mode, or while a network load is still running: if placement and timing allow
  // an advert, the house one is shown.
  if (!DontShowAdsByPlacement(placement) && CheckingInterstitalTimeIntervals())
    return ShowCrossPromoInterstitial(placement, callback);
  if (callback) callback();
  return false;
}

bool OrvantaAds::ShowCrossPromoInterstitial(const std::string& placement, const std::function<void()>& callback) {
  ICrossPromoAds* house = House();
  if (!house || !house->IsInterstitialAvailable(placement)) {
    if (callback) callback();
    return false;
  }
  interstitial_placement = placement;
  _skipStartInterstitialAds = true;
  timeSinceLastInterstitial = Now();
  interstitialShowing = true;
  interstitalCounter += 1;
  // Read before HideBanner, which clears bannerShowing; in the other order the banner would never
  // come back after the advert.
  shouldShowBanner = bannerShowing;
  HideBanner();
  // House adverts do not pass through the SDK handlers, so this callback does their work: it
  // clears the flag, restores the banner and restarts the pause before it tells the caller.
  house->ShowInterstitial(placement, [callback] {
    interstitialShowing = false;
    if (shouldShowBanner) ShowBanner();
    timeSinceLastInterstitial = Now();
    if (callback) callback();
  });
  return true;
}

// Restarts only the pause between interstitials; the start delay is counted from gameStartTime and
// does not move.
void OrvantaAds::ResetInterstitialTimer() { timeSinceLastInterstitial = Now(); }

// ---- Rewarded videos --------------------------------------------------------------------------

void OrvantaAds::InitRewarded() {
  if (rewardedInit) return;
  rewardedInit = true;
  SubscribeRewarded();
  const std::string& slot = Remote::adsInternalSettings.amazon_rewarded_id;
  if (amazonEnabled && !slot.empty())
    RequestBid(false, 320, 480, slot, _rewardedVideoAdUnits, "rew", &AdMediation::SetRewardedAdLocalExtraParameter,
               [] { Start(RewardedFetchLoop()); });
  else
    Start(RewardedFetchLoop());
}

void OrvantaAds::FetchRewarded() {
  // As with interstitials, a call in any of these states is dropped without being counted, so the
  // fetch loop's wait grows only with real requests.
  if (_rewardedVideoAdUnits.empty() || rewardedFetched || rewardedFetching || rewardedShowing) return;
  Short("rew_fetch", "", "", true);
  rewardedFetching = true;
  rewardedFetched = false;
  rewardedFetchCount += 1;
  AdMediation::LoadRewardedAd(_rewardedVideoAdUnits);
}

bool OrvantaAds::RewardedReady(const std::string& placement) {
  // Includes the placement and loading tests that interstitials keep in ShouldShowinterstitial, as
  // rewarded videos have no timing rule.
  if (!adsSdkInitialized || DontShowAdsByPlacement(placement) || rewardedFetching ||
      !AdMediation::IsRewardedAdReady(_rewardedVideoAdUnits))
    return false;
  if (appHarbrEnabled && Remote::adsInternalSettings.appharbr_rewarded_watch &&
      AdQuality::IsUnitBlocked(_rewardedVideoAdUnits)) {
    // A blocked video is given up and replaced in the same way as in InterstitialReady, so this
    // query can start a fetch.
    rewardedFetched = rewardedShowing = false;
    Start(RewardedFetchLoop());
    return false;
  }
  return true;
}

bool OrvantaAds::RewardedAvailable(const std::string& placement) {
  if (rewardedShowing) return false;
  if (RewardedReady(placement)) return true;
  // A house video counts as available too, since ShowRewarded falls back to it.
  return House() && House()->IsRewardedAvailable(placement);
}

void OrvantaAds::ShowRewarded(const std::string& placement, const std::function<void(bool)>& callback) {
  if (!adsSdkInitialized) {
    if (callback) callback(false);
    return;
  }
  if (RewardedReady(placement) && !_crossPromoAdsTestMode) {
    rewarded_placement = placement;
    rewardedShowing = true;
    Short("rew_start", placement, placement, false);
    ShowRewardedCallback = callback;
    // Clears the previous video's result; otherwise the hide handler could pay out for a video
    // that was not watched to its reward.
    rewarded = false;
    rewardedFetched = false;
    // Moves on before the show, so that an answer still waiting for the previous video cannot take
    // this one's reward.
    ++RewardedVideoId();
    AdMediation::ShowRewardedAd(_rewardedVideoAdUnits, placement);
    timeSinceLastRewarded = Now();
    return;
  }
  ShowCrossPromoRewarded(placement, callback);
}

void OrvantaAds::ShowCrossPromoRewarded(const std::string& placement, const std::function<void(bool)>& callback) {
  ICrossPromoAds* house = House();
  if (!house || !house->IsRewardedAvailable(placement)) {
    if (callback) callback(false);
    return;
  }
  rewarded_placement = placement;
  rewardedShowing = true;
  rewarded = false;
  // House videos advance the id as well: the reward set below must not satisfy a wait left over
  // from a network video.
  ++RewardedVideoId();
  timeSinceLastRewarded = Now();
  shouldShowBanner = bannerShowing;
  HideBanner();
  // The house reports the outcome and the close in one call, so no wait for a late reward is
  // needed.
  house->ShowRewarded(placement, [callback](bool earned) {
    rewardedShowing = false;
    rewarded = earned;
    timeSinceLastRewarded = Now();
    if (shouldShowBanner) ShowBanner();
    if (callback) callback(earned);
  });
}

// ---- Banner -----------------------------------------------------------------------------------

void OrvantaAds::InitializeBanner() {
  if (bannerInit) return;
  bannerInit = true;
  Start(BannerRoutine());
}

void OrvantaAds::CreateBannerAd() {
  // Must be set before the ShowBanner call below, which would otherwise only record the request
  // again.
  bannerInitialized = true;
  // In test mode no network banner is created; ShowBanner uses the house banner instead.
  if (!_crossPromoAdsTestMode) {
    AdMediation::CreateBanner(_bannerAdUnits, kBannerPosition);
    AdMediation::SetBannerBackgroundColor(_bannerAdUnits, kOpaqueWhite);
  }
  if (showBannerWhenReady) {
    ShowBanner();
    showBannerWhenReady = false;
    bannerShowing = true;
  }
}

void OrvantaAds::ShowBanner() {
  // A request that comes too early is remembered, and CreateBannerAd carries it out.
  if (!bannerInitialized) {
    showBannerWhenReady = true;
    return;
  }
  if (NoAds() || Remote::adsConfig.disabel_banner || bannerShowing) return;
  Short("banner_start", "", "", true);
  bannerShowing = true;
  if (!_crossPromoAdsTestMode) {
    AdMediation::ShowBanner(_bannerAdUnits);
  } else {
    if (House()) House()->ShowBanner();
    crossPromoBannerShowing = true;
  }
}

void OrvantaAds::HideBanner() {
  // The last request before creation wins: a window that hides the banner keeps it hidden.
  showBannerWhenReady = false;
  if (bannerInitialized && bannerShowing) {
    Short("banner_hide", "", "", true);
    // A retry left running would put the network banner on screen up to 30 s after the game hid
    // it.
    StopTryingShowBannerAfterDelay();
    if (_crossPromoAdsTestMode) {
      if (House()) House()->HideBanner();
      crossPromoBannerShowing = false;
      bannerShowing = false;
      return;
    }
    AdMediation::HideBanner(_bannerAdUnits);
    // The house banner standing in for a failed one goes too.
    if (crossPromoBannerShowing) {
      if (House()) House()->HideBanner();
      crossPromoBannerShowing = false;
    }
  }
  bannerShowing = false;
}

void OrvantaAds::StartBannerAutoRefresh() {
  // Does nothing unless a banner has been created and is showing; StopBannerAutoRefresh has the
  // same condition.
  if (bannerInitialized && bannerShowing) AdMediation::StartBannerAutoRefresh(_bannerAdUnits);
}

void OrvantaAds::StopBannerAutoRefresh() {
  if (bannerInitialized && bannerShowing) AdMediation::StopBannerAutoRefresh(_bannerAdUnits);
}

void OrvantaAds::TryShowBannerAfterDelay() {
  // Cancels an earlier retry first, so that at most one is pending.
  StopTryingShowBannerAfterDelay();
  tryShowBannerAfterDelay = Start(BannerRetry());
}

void OrvantaAds::StopTryingShowBannerAfterDelay() {
  if (tryShowBannerAfterDelay.valid() && Host()) Host()->StopCoroutine(tryShowBannerAfterDelay);
}

// ---- Events and revenue -----------------------------------------------------------------------

bool OrvantaAds::CountWatchedAds(const std::string& placement) {
  if (placement.empty()) return false;
  const char* key = nullptr;
  // Tested first, so a placement that contains both words counts as rewarded. One with neither,
  // such as a banner's, is not counted.
  if (ContainsIgnoringCase(placement, "rewarded"))
    key = "WATCHED_REWARDED_AD_COUNTER";
  else if (ContainsIgnoringCase(placement, "interstitial"))
    key = "WATCHED_INTERSTITIAL_AD_COUNTER";
  else
    return false;
  // The count is kept in the preferences and so carries on across runs: a stored 4 becomes 5, is
  // saved at once and is then reported with the revenue.
  const int value = Prefs::GetInt(key, 0) + 1;
  Prefs::SetInt(key, value);
  Prefs::Save();
  watchedAdsCounter = value;
  return true;
}

std::string OrvantaAds::RevenueText(double revenue) {
  // A revenue of 0.0125 becomes 1250 and is printed as "1250.000000". Cutting the zeros leaves
  // "1250.", and dropping the point gives "1250"; 0.0000123 ends as "1.23".
  const double cpm = revenue * 100.0 * 1000.0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6f", cpm);
  std::string text = buffer;
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  // A tiny negative value rounds to "-0.000000" and would otherwise come out as "-0".
  return text == "-0" ? "0" : text;
}

// Escapes text for use inside a JSON string but does not add the surrounding quotes; the callers
// write those themselves.
std::string OrvantaAds::Quoted(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  // Unsigned, so that bytes from 0x80 up are not taken for control characters: UTF-8 text passes
  // through unchanged.
  for (unsigned char c : value) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

namespace {
// Pieces 5 to 11 of the load context, with the advert placement piece given.
std::string Tail(const AdInfo& info, const char* placementPiece) {
  // Starts with a closing quote, so the caller's text must end inside an open string value, here
  // the network name. placementPiece works the same way: it closes the creative identifier and
  // opens the next value.
  return "\", \"ad_unit_identifier\": \"" + OrvantaAds::Quoted(info.adUnitIdentifier) + "\" , \"network_placement\":\"" +
         OrvantaAds::Quoted(info.networkPlacement) + "\", \"creative_identifier\":\"" +
         OrvantaAds::Quoted(info.creativeIdentifier) + placementPiece + OrvantaAds::Quoted(info.placement) + "\", " +
         "\"revenue_cpm\": \"" + OrvantaAds::RevenueText(info.revenue) + "\"" + "}";
}
constexpr const char* kAdInfoPlacement = "\", \"ad_info_placement\": \"";
}  // namespace

std::string OrvantaAds::LoadContext(const AdInfo& info) {
  return "{\"waterfall_info_name\": \"" + Quoted(info.waterfallInfo.name) + "\", " + "\"waterfall_info_latency\": \"" +
         std::to_string(info.waterfallInfo.latencyMillis) + "\", " + "\"network\": \"" + Quoted(info.networkName) +
         Tail(info, kAdInfoPlacement);
}

std::string OrvantaAds::ShowContext(const std::string& placement, const AdInfo& info) {
  return "{\"placement\": \"" + Quoted(placement) + "\", \"network\": \"" + Quoted(info.networkName) +
         Tail(info, kAdInfoPlacement);
}

std::string OrvantaAds::BannerPaidContext(const AdInfo& info) {
  return "{ \"placement\": \"banner\", \"network\": \"" + Quoted(info.networkName) + Tail(info, kAdInfoPlacement);
}

std::string OrvantaAds::BannerClickedContext(const AdInfo& info) {
  return "{ \"placement\": \"banner\", \"network\": \"" + Quoted(info.networkName) +
         Tail(info, "\", \"placement\": \"");
}

std::string OrvantaAds::LoadErrorContext(const AdErrorInfo& error) {
  Engine::Json::ObjectWriter w;
  w.Add("error_info", error.ToString())
      .Add("waterfall_info_name", error.waterfallInfo.name)
      .Add("waterfall_info_latency", error.waterfallInfo.latencyMillis);
  return w.ToString();
}

std::string OrvantaAds::RewardedLoadErrorContext(const AdErrorInfo& error) {
  // Unlike LoadErrorContext, this writes the latency as a quoted string, so the two contexts
  // differ in form and cannot simply be swapped.
  return "{\"error_info\": \"" + Quoted(error.ToString()) + "\", \"waterfall_info_name\": \"" +
         Quoted(error.waterfallInfo.name) + "\", \"waterfall_info_latency\": \"" +
         std::to_string(error.waterfallInfo.latencyMillis) + "\" }";
}

std::string OrvantaAds::WaterfallContext(const Engine::Devices::AdWaterfallInfo& waterfall) {
  std::string json = "[";
  for (size_t i = 0; i < waterfall.networkResponses.size(); ++i) {
    const auto& r = waterfall.networkResponses[i];
    if (i) json += ",";
    // The error keys are present in each entry and hold empty strings when the network reported no
    // error, so a reader can rely on the same fields throughout.
    json += "{\"network_name\":\"" + Quoted(r.networkName) + "\",\"ad_load_state\":\"" + Quoted(r.adLoadState) +
            "\", \"latency\":\"" + std::to_string(r.latencyMillis) + "\", \"error_code\":\"" +
            (r.hasError ? Quoted(r.errorCode) : "") + "\", \"error_message\":\"" +
            (r.hasError ? Quoted(r.errorMessage) : "") + "\"}";
  }
  return json + "]";
}

void OrvantaAds::ResetForNewRun() {
  // Released first: from here on Start drops any routine until Init creates a new host. The two
  // SDK keys are not reset and carry over into the next run.
  Host().reset();
  _bannerAdUnits.clear();
  _interstitialAdUnits.clear();
  _rewardedVideoAdUnits.clear();
  adsSdkInitialized = amazonEnabled = appHarbrEnabled = appHarbrReady = _crossPromoAdsTestMode = false;
  gameStartTime = timeSinceLastInterstitial = timeSinceLastRewarded = 0.0f;
  _skipStartInterstitialAds = false;
  interstitalCounter = 0;
  betweenInterstitialArray.reset();
  interstitialInit = interstitialFetching = interstitialFetched = interstitialShowing = false;
  interstitialFetchCount = fetchInterstitialDelay = 0.0f;
  // Pending callbacks are dropped without being called, here and for rewarded videos, so a caller
  // from the old run gets no answer.
  CloseInterstitialCallback = nullptr;
  interstitial_placement.clear();
  rewardedInit = rewarded = rewardedFetching = rewardedFetched = rewardedShowing = false;
  rewardedFetchCount = fetchRewardDelay = 0.0f;
  ShowRewardedCallback = nullptr;
  rewarded_placement.clear();
  // The cap on the fetch wait, reached after seven steps of 5 s.
  timeBetweenFetch = 35.0f;
  bannerInit = bannerInitialized = bannerShowing = showBannerWhenReady = shouldShowBanner = false;
  crossPromoBannerShowing = false;
  tryShowBannerAfterDelay = {};
  watchedAdsCounter = 0;
  RewardedVideoId() = 0;
}

}  // namespace OrvantaSpace
