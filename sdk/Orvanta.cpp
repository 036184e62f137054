/*
 * Turns the game's calls into events, advert requests and settings for the SDK classes behind the
 * facade. Many methods pass straight on; the logic kept here builds JSON contexts, holds custom
 * events back until start-up has ended, refuses interstitials under no-ads and runs the
 * configuration's reports after a completed level. The saved "orvanta_level" and "orvanta_stage"
 * tie the calls together: the start methods write them, and custom and promotion events read them.
 * The only state of its own is the banner refresh flag.
 */
#include "sdk/Orvanta.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/Attribution.h"
#include "engine/devices/PublisherPlugin.h"
#include "sdk/GDPR/GdprPopup.h"
#include "sdk/OfferwallHook.h"
#include "sdk/OrvantaDebug.h"
#include "sdk/OrvantaIAPManager.h"
#include "sdk/OrvantaLocalization.h"
#include "sdk/OrvantaPlatformManager.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace {
using OrvantaSpace::OrvantaAds;
using OrvantaSpace::OrvantaManager;

// Whether the banner's automatic refresh is meant to run.
bool g_bannerAutoRefresh = true;

using Prefs = Engine::PlayerPrefs;

// The total is the caller's and is not checked against the amount: SoftIncome(50, 150, "shop")
// sends "soft_income" with amount 50, total 150 and place "shop".
void Currency(const char* name, int amount, int total, const std::string& place) {
  Engine::Json::ObjectWriter w;
  w.Add("amount", amount).Add("total", total).Add("place", place);
  OrvantaManager::SendEvent(name, w.ToString());
}

// The texts go in as JSON strings: a promotion's app name comes from the remote configuration, and
// a quote in it must not end its string.
void Progression(const char* name, const std::string& world, const std::string& stage, int seq,
                 const std::optional<int>& duration) {
  Engine::Json::ObjectWriter w;
  w.Add("world", world).Add("stage", stage).Add("seq", seq);
  // A duration of 0 is still written; only nullopt, as for a start or a failure, leaves the member
  // out.
  if (duration) w.Add("duration", *duration);
  OrvantaManager::SendEvent(name, w.ToString());
}

// Calls the platform manager directly, where the placement has an argument of its own. Level and
// stage are the saved ones at the time of the call, and the switch for custom events is not
// consulted.
void Promo(const char* name, const std::string& promoTargetAppName, const std::string& placement) {
  Engine::Json::ObjectWriter w;
  w.Add("promo_target_app_name", promoTargetAppName);
  OrvantaSpace::OrvantaPlatformManager::SendEvent(name, Prefs::GetInt("orvanta_level"), Prefs::GetInt("orvanta_stage"),
                                                  w.ToString(), "", placement, "", "", -1.0, true);
}

// The configuration's level-end reports, after the level's event.
void LevelEndHooks(int level) {
  // With entries (5, "") and (5, "abc"), a completed level 5 tracks nothing: the first match ends
  // the loop, and its empty token skips the report.
  for (const auto& entry : OrvantaSpace::OrvantaRemoteConfig::GetParsedTokens()) {
    if (entry.endLevel != level) continue;
    // Only the first entry for the level counts, even when it has no token.
    if (!entry.endToken.empty())
      Engine::Devices::Attribution::TrackEvent({entry.endToken, {{"level", std::to_string(level)}}, std::nullopt, "", ""});
    break;
  }
  const int firebaseLevel = OrvantaSpace::OrvantaRemoteConfig::gameSettings.firebase_level_end;
  // Zero or a negative setting switches this report off; a setting of 10 lets it through for level
  // 10 and no other.
  if (firebaseLevel <= 0 || firebaseLevel != level) return;
  // A standard exception from the native call ends here as a log line, so the offerwall report
  // that follows in LevelComplete still runs.
  try {
    OrvantaSpace::OrvantaPlatformManager::FirebaseLevelEnd(level);
  } catch (const std::exception& ex) {
    Engine::Log::Error(std::string("Orvanta: native firebaseLevelEnd failed: ") + ex.what());
  }
}
}  // namespace

void Orvanta::Init() { OrvantaManager::Init(); }

bool Orvanta::debug() { return OrvantaSpace::OrvantaRemoteConfig::debug; }

Engine::Event<const std::string&, const std::string&>& Orvanta::OnEventSent() {
  return Engine::Devices::PublisherPlugin::OnEventReceived();
}

// Level and stage are read now, not when a waiting event is finally sent: an event made at level 3
// keeps 3 even if LevelStart(4) comes before start-up has ended.
void Orvanta::SendEvent(const std::string& eventName, const std::string& context) {
  SendEvent(eventName, Engine::PlayerPrefs::GetInt("orvanta_level"), Engine::PlayerPrefs::GetInt("orvanta_stage"),
            context);
}

void Orvanta::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
  // The remote switch is known once the start-up has ended: an earlier event waits to be checked.
  if (!OrvantaManager::initialized) {
    // The capture copies the strings, as the caller's may be gone by then. The waiting call comes
    // back through this method, so the remote switch applies to it too.
    OrvantaSpace::OrvantaPlatformManager::AfterStartup([=] { SendEvent(eventName, level, stage, context); });
    return;
  }
  if (OrvantaSpace::OrvantaRemoteConfig::gameInternalSettings.events_disable_custom) return;
  OrvantaManager::SendEvent(eventName, level, stage, context);
}

void Orvanta::SoftIncome(int amount, int total, const std::string& place) { Currency("soft_income", amount, total, place); }
void Orvanta::SoftOutcome(int amount, int total, const std::string& place) { Currency("soft_outcome", amount, total, place); }
void Orvanta::HardIncome(int amount, int total, const std::string& place) { Currency("hard_income", amount, total, place); }
void Orvanta::HardOutcome(int amount, int total, const std::string& place) { Currency("hard_outcome", amount, total, place); }

void Orvanta::SendEventPromoShow(const std::string& promoTargetAppName, const std::string& placement) {
  Promo("promo_show", promoTargetAppName, placement);
}
void Orvanta::SendEventPromoClick(const std::string& promoTargetAppName, const std::string& placement) {
  Promo("promo_click", promoTargetAppName, placement);
}

// This event gets the level as an argument; the preference is written for later events that are
// given none, such as promotions and custom events without a level.
void Orvanta::LevelStart(int level, const std::string& context) {
  OrvantaManager::CrashlyticsCustomKey("level_start", std::to_string(level));
  OrvantaManager::SendEvent("level_start", level, 0, context);
  Prefs::SetInt("orvanta_level", level);
  OrvantaManager::SaveSettings();
  OrvantaManager::_level_started = true;
}

// The "level_complete" event is handed on at once, while the configured reports wait for start-up.
// The level is captured by value because the wait may outlast this call.
void Orvanta::LevelComplete(int level, const std::string& context) {
  OrvantaManager::SendEvent("level_complete", level, 0, context);
  OrvantaManager::_level_started = false;
  // Both read the configuration, which is known once the start-up has ended.
  OrvantaSpace::OrvantaPlatformManager::AfterStartup([level] {
    LevelEndHooks(level);
    OrvantaSpace::OfferwallHook::SendProgressionAdjustEvent(level);
  });
}

// Clears the started mark as a completion does, but runs neither the configured level-end reports
// nor the offerwall report.
void Orvanta::LevelFail(int level, const std::string& context) {
  OrvantaManager::SendEvent("level_fail", level, 0, context);
  OrvantaManager::_level_started = false;
}

// The stage saved here goes with later custom and promotion events; StageComplete and StageFail
// leave it as it is.
void Orvanta::StageStart(int level, int stage, const std::string& context) {
  OrvantaManager::SendEvent("stage_start", level, stage, context);
  Prefs::SetInt("orvanta_stage", stage);
  OrvantaManager::SaveSettings();
}
void Orvanta::StageComplete(int level, int stage, const std::string& context) {
  OrvantaManager::SendEvent("stage_complete", level, stage, context);
}
void Orvanta::StageFail(int level, int stage, const std::string& context) {
  OrvantaManager::SendEvent("stage_fail", level, stage, context);
}

void Orvanta::ProgressionStart(const std::string& world, const std::string& stage, int seq) {
  Progression("progression_start", world, stage, seq, std::nullopt);
}
void Orvanta::ProgressionCompleted(const std::string& world, const std::string& stage, int seq, int duration) {
  Progression("progression_completed", world, stage, seq, duration);
}
void Orvanta::ProgressionFailed(const std::string& world, const std::string& stage, int seq) {
  Progression("progression_failed", world, stage, seq, std::nullopt);
}

void Orvanta::NoAds() { OrvantaManager::NoAds(); }
void Orvanta::SendIAP(const Engine::Devices::StorePurchase& purchase, bool valid) {
  OrvantaManager::SendIAP(purchase, valid, "");
}
void Orvanta::SendIAP(const Engine::Devices::StorePurchase& purchase, const std::string& placement, bool valid) {
  OrvantaManager::SendIAP(purchase, valid, placement);
}
void Orvanta::DisableNoAds() { OrvantaManager::DisableNoAds(); }

void Orvanta::ResetForNewRun() {
  OrvantaManager::ResetForNewRun();
  // This flag lives in this file, outside the manager's state, so it needs its own reset.
  g_bannerAutoRefresh = true;
}

void Orvanta::ShowBanner() { OrvantaAds::ShowBanner(); }
void Orvanta::HideBanner() { OrvantaAds::HideBanner(); }
bool Orvanta::bannerShown() { return OrvantaAds::bannerShowing || OrvantaAds::showBannerWhenReady; }

void Orvanta::StopBannerAutoRefresh() {
  // The flag follows a request only when the SDK is initialized and the banner is shown or wanted,
  // whereas the advert class gets the call either way. A stop with no banner leaves
  // bannerAutoRefresh() as it was.
  if (initialized() && bannerShown()) g_bannerAutoRefresh = false;
  OrvantaAds::StopBannerAutoRefresh();
}
void Orvanta::StartBannerAutoRefresh() {
  if (initialized() && bannerShown()) g_bannerAutoRefresh = true;
  OrvantaAds::StartBannerAutoRefresh();
}
bool Orvanta::bannerAutoRefresh() { return g_bannerAutoRefresh; }

bool Orvanta::InterstitialAvailable(const std::string& placement) {
  return !OrvantaManager::noAds && OrvantaAds::InterstitialAvailable(placement);
}

bool Orvanta::ShowInterstitial(const std::string& placement, const std::function<void()>& onInterstitialCallback) {
  // The callback still runs under no-ads, so a game that continues from it does not get stuck; the
  // false says that no interstitial was shown.
  if (OrvantaManager::noAds) {
    if (onInterstitialCallback) onInterstitialCallback();
    return false;
  }
  return OrvantaAds::ShowInterstitial(placement, onInterstitialCallback);
}

bool Orvanta::ShowInterstitial(const std::string& placement) { return ShowInterstitial(placement, nullptr); }

bool Orvanta::RewardedAvailable(const std::string& placement) { return OrvantaAds::RewardedAvailable(placement); }

void Orvanta::RewardedButtonActive(const std::string& placement) {
  OrvantaManager::SendAdEvent(RewardedAvailable(placement) ? "rew_pre" : "rew_nofill", placement, placement, true);
}

void Orvanta::ShowRewarded(const std::string& placement, const std::function<void(bool)>& onRewardedCallback) {
  OrvantaAds::ShowRewarded(placement, onRewardedCallback);
}

void Orvanta::ShowRatePopup() { OrvantaSpace::OrvantaPlatformManager::ShowRatePopup(); }

void Orvanta::ShowGDPRPopup() { GdprPopup::ShowPopup(); }

void Orvanta::LogGameLoadTime() { OrvantaManager::LogGameLoadTime(); }

void Orvanta::CrashlyticsCustomKey(const std::string& key, const std::string& value) {
  OrvantaManager::CrashlyticsCustomKey(key, value);
}

void Orvanta::LogException(const std::string& exception, const std::string& stackTrace) {
  // Goes to the debug handler directly, marked as an exception, without writing a log line here
  // first.
  OrvantaSpace::OrvantaDebug::LogCallback(exception, stackTrace, OrvantaSpace::OrvantaDebug::LogType::Exception);
}

std::string Orvanta::GetLocalizedText(const std::string& key, const std::optional<std::string>& val1,
                                      const std::optional<std::string>& val2, const std::optional<std::string>& val3,
                                      const std::optional<std::string>& val4, const std::optional<std::string>& val5) {
  return OrvantaManager::GetLocalizedText(key, val1, val2, val3, val4, val5);
}

void Orvanta::OverrideLanguage(OrvantaSpace::OrvantaLanguages language) { OrvantaManager::OverrideLanguage(language); }
