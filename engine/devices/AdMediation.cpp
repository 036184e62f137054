/*
 * Simulates the mediation SDK on one process-wide State, with the event objects kept beside it.
 * The three full-screen kinds share Load and Show, which record the call, read its steering and
 * queue the outcome through AdCalls::Later, so their events are raised on a later update. A unit
 * must have loaded before it can be shown, and a show runs from display through closable to
 * hidden. The banner has its own flags and loader, while the click, revenue and refresh-failure
 * methods raise their events at once in the caller.
 */
#include "engine/devices/AdMediation.h"

#include <set>

#include "engine/devices/AdCalls.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Engine::Devices {

namespace {
// The progress of one full-screen kind. Its address is also the key under which the input manager
// holds the cover, so Cover and Uncover must be given the same object.
struct FullScreen {
  std::set<std::string> ready;
  // Set when the show is accepted, before the display, and emptied at the hide; the placement
  // below keeps its last value.
  std::string showingUnit;
  std::string showingPlacement;
  // The show under way, so a close meant for an earlier one never ends a later one.
  int show = 0;
  // From the display to the hide.
  bool covering = false;
  // The video has played and the close button shows.
  bool closable = false;
};
struct State {
  AdMediation::Settings settings;
  std::map<std::string, NativeAnswer> answers;
  bool initialized = false;
  std::string sdkKey;
  bool consent = false;
  FullScreen interstitial;
  FullScreen rewarded;
  FullScreen appOpen;
  std::string bannerUnit;
  bool bannerCreated = false;
  bool bannerVisible = false;
  bool bannerRefreshing = false;
  AdColor bannerBackground;
  std::map<std::string, std::map<std::string, std::string>> extras;
};
// Queued answers hold references into this object. Reset assigns over it in place, so those
// references stay valid.
State& S() {
  static State s;
  return s;
}
// Numbers the full-screen shows of the process, across resets.
int NextShow() {
  // Counting starts at 1 and does not restart, while Reset puts a kind's show back to 0. A close
  // queued for show 3 before a Reset thus finds 0, or a later number such as 4, and does nothing.
  static int shows = 0;
  return ++shows;
}
void Record(const char* member, std::vector<std::string> args = {}) {
  AdCalls::Record(AdMediation::kSdk, member, std::move(args));
}
// Reads the settings when the failure is delivered, so a change made while the load was waiting
// shows in the error.
AdErrorInfo LoadError() {
  return {S().settings.loadErrorCode, S().settings.loadErrorMessage, S().settings.waterfall};
}

// The steering is read at the call, so a later SetAnswer does not alter a load under way. A
// steered delay adds to the usual one: 0.5 by default plus 2 gives 2.5 seconds. Never leaves only
// the record.
void Load(AdKindCallbacks& callbacks, FullScreen& kind, const char* member, const std::string& unit,
          const char* format) {
  Record(member, {unit});
  const NativeAnswer steer = AdMediation::AnswerFor(member);
  if (steer.mode == NativeAnswer::Mode::Never) return;
  const double delay = S().settings.loadDelaySeconds + (steer.mode == NativeAnswer::Mode::Delay ? steer.delaySeconds : 0.0);
  const bool fails = steer.mode == NativeAnswer::Mode::Fail;
  AdCalls::Later(delay, [&callbacks, &kind, unit, format, fails] {
    if (fails) {
      callbacks.OnAdLoadFailedEvent.Invoke(unit, LoadError());
      return;
    }
    // The unit becomes ready before the event, so a handler may show it straight away. Loading a
    // ready unit again leaves one entry but raises the event again.
    kind.ready.insert(unit);
    callbacks.OnAdLoadedEvent.Invoke(unit, AdMediation::InfoFor(unit, format, ""));
  });
}

void Show(AdKindCallbacks& callbacks, FullScreen& kind, const char* member, const std::string& unit,
          const std::string& placement, const char* format, bool rewarded) {
  Record(member, {unit, placement});
  const NativeAnswer steer = AdMediation::AnswerFor(member);
  // Built once at the call and shared by the show's events, so they agree on revenue and placement
  // even if the settings change meanwhile.
  const AdInfo info = AdMediation::InfoFor(unit, format, placement);
  // Readiness is checked before Never, so an unloaded unit reports a display failure even when
  // steered to stay silent. A steered failure leaves a loaded unit ready.
  if (!kind.ready.contains(unit) || steer.mode == NativeAnswer::Mode::Fail) {
    AdCalls::Later(0.0, [&callbacks, unit, info] {
      callbacks.OnAdDisplayFailedEvent.Invoke(unit, AdErrorInfo{"AD_DISPLAY_FAILED", "Ad not ready", {}}, info);
    });
    return;
  }
  if (steer.mode == NativeAnswer::Mode::Never) return;
  // A load pays for one show; the next show of this unit needs a new load.
  kind.ready.erase(unit);
  kind.showingUnit = unit;
  kind.showingPlacement = placement;
  const int show = kind.show = NextShow();
  // Ends this show: the reward as steered, then the hide, which lifts the cover.
  auto close = [&callbacks, &kind, unit, info, rewarded, show] {
    // Two taps in one frame, or a tap and the simulated viewer, can queue this twice. The first
    // run clears closable, so the second returns here and the reward and hide are not repeated.
    if (kind.show != show || !kind.closable) return;
    kind.closable = kind.covering = false;
    // Copied, because a reward handler may change the settings; reading them again below could
    // report the reward twice or not at all.
    const auto report = S().settings.reward;
    if (rewarded && report == AdMediation::RewardReport::BeforeHide) callbacks.OnAdReceivedRewardEvent.Invoke(unit, info);
    kind.showingUnit.clear();
    // The cover is lifted before the hidden event, so its handlers run with touches already
    // released.
    if (World* world = World::CurrentOrNull()) world->System<InputManager>().Uncover(&kind);
    callbacks.OnAdHiddenEvent.Invoke(unit, info);
    if (rewarded && report == AdMediation::RewardReport::AfterHide)
      AdCalls::Later(S().settings.lateRewardSeconds,
                     [&callbacks, unit, info] { callbacks.OnAdReceivedRewardEvent.Invoke(unit, info); });
  };
  const double start = steer.mode == NativeAnswer::Mode::Delay ? steer.delaySeconds : 0.0;
  // Even with no delay the display waits for an update, so FullScreenShowing is still false right
  // after the show call for a kind that was idle.
  AdCalls::Later(start, [&callbacks, &kind, unit, info, show, close] {
    kind.covering = true;
    // Every touch reaches the advert; one on its close button ends it, on the next update, where
    // the SDK's callbacks are delivered.
    if (World* world = World::CurrentOrNull())
      world->System<InputManager>().Cover(&kind, [&kind, show, close](Vector2 at) {
        // Looked up at each touch, since there is no button until the video has played and its
        // place follows the current screen.
        const auto button = AdMediation::CloseButton();
        if (kind.show == show && kind.closable && button && button->Contains(at)) AdCalls::Later(0.0, close);
      });
    callbacks.OnAdDisplayedEvent.Invoke(unit, info);
    callbacks.OnAdRevenuePaidEvent.Invoke(unit, info);
    // The video's time counts from the update that displayed the advert. With showSeconds 2 and a
    // viewer closing after 1.5, the hide comes no earlier than 3.5 seconds after the display.
    AdCalls::Later(S().settings.showSeconds, [&kind, show, close] {
      if (kind.show != show || !kind.covering) return;
      kind.closable = true;
      if (const auto after = S().settings.viewerClosesAfterSeconds) {
        // Zero or less closes within this same update instead of queuing for the next.
        if (*after <= 0.0)
          close();
        else
          AdCalls::Later(*after, close);
      }
    });
  });
}

// Adds no record of its own; the name "LoadBanner" serves only to look up the steering.
void LoadBanner() {
  const NativeAnswer steer = AdMediation::AnswerFor("LoadBanner");
  if (steer.mode == NativeAnswer::Mode::Never) return;
  const double delay = S().settings.loadDelaySeconds + (steer.mode == NativeAnswer::Mode::Delay ? steer.delaySeconds : 0.0);
  const bool fails = steer.mode == NativeAnswer::Mode::Fail;
  const std::string unit = S().bannerUnit;
  AdCalls::Later(delay, [unit, fails] {
    // The banner may have been destroyed or created for another unit while the load waited; its
    // answer is then dropped.
    if (!S().bannerCreated || S().bannerUnit != unit) return;
    if (fails)
      AdMediation::Banner().OnAdLoadFailedEvent.Invoke(unit, LoadError());
    else
      AdMediation::Banner().OnAdLoadedEvent.Invoke(unit, AdMediation::InfoFor(unit, "BANNER", ""));
  });
}
}  // namespace

// The default load error gives "MaxError{code=NO_FILL, message=No fill}"; the waterfall is left
// out.
std::string AdErrorInfo::ToString() const { return "MaxError{code=" + code + ", message=" + message + "}"; }

// An event added to the struct must be cleared here too, or its handlers would outlive Reset.
void AdKindCallbacks::Clear() {
  OnAdLoadedEvent.Clear();
  OnAdLoadFailedEvent.Clear();
  OnAdDisplayedEvent.Clear();
  OnAdDisplayFailedEvent.Clear();
  OnAdReceivedRewardEvent.Clear();
  OnAdHiddenEvent.Clear();
  OnAdRevenuePaidEvent.Clear();
  OnAdClickedEvent.Clear();
}

AdMediation::Settings& AdMediation::settings() { return S().settings; }
void AdMediation::SetAnswer(const std::string& member, NativeAnswer answer) { S().answers[member] = std::move(answer); }
// A member that was not steered succeeds.
NativeAnswer AdMediation::AnswerFor(const std::string& member) {
  auto it = S().answers.find(member);
  return it == S().answers.end() ? NativeAnswer::Succeed() : it->second;
}

// The event objects live outside State, so replacing the state does not drop their handlers; Reset
// clears them one by one.
Event<>& AdMediation::OnSdkInitializedEvent() {
  static Event<> e;
  return e;
}
AdKindCallbacks& AdMediation::Interstitial() {
  static AdKindCallbacks c;
  return c;
}
AdKindCallbacks& AdMediation::Rewarded() {
  static AdKindCallbacks c;
  return c;
}
AdKindCallbacks& AdMediation::Banner() {
  static AdKindCallbacks c;
  return c;
}
AdKindCallbacks& AdMediation::AppOpen() {
  static AdKindCallbacks c;
  return c;
}

void AdMediation::InitializeSdk(const std::string& sdkKey) {
  Record("InitializeSdk");
  S().sdkKey = sdkKey;
  // No failure handler is given, so a steered Fail, like Never, leaves the SDK uninitialised and
  // raises nothing.
  AdCalls::Answer(AnswerFor("InitializeSdk"), [] {
    S().initialized = true;
    OnSdkInitializedEvent().Invoke();
  });
}
bool AdMediation::IsInitialized() { return S().initialized; }
const std::string& AdMediation::sdkKey() { return S().sdkKey; }
void AdMediation::SetVerboseLogging(bool enabled) { Record("SetVerboseLogging", {enabled ? "true" : "false"}); }
void AdMediation::ShowMediationDebugger() { Record("ShowMediationDebugger"); }
std::vector<MediatedNetworkInfo> AdMediation::GetAvailableMediatedNetworks() {
  Record("GetAvailableMediatedNetworks");
  return S().settings.networks;
}
bool AdMediation::IsTablet() { return S().settings.tablet; }
AdMediation::ConsentFlowGeography AdMediation::ConsentFlowUserGeography() { return S().settings.geography; }
void AdMediation::ShowConsentFlowForExistingUser() { Record("ShowConsentFlowForExistingUser"); }
void AdMediation::SetHasUserConsent(bool consent) {
  Record("SetHasUserConsent", {consent ? "true" : "false"});
  S().consent = consent;
}
bool AdMediation::HasUserConsent() { return S().consent; }

void AdMediation::LoadInterstitial(const std::string& unit) {
  Load(Interstitial(), S().interstitial, "LoadInterstitial", unit, "INTER");
}
bool AdMediation::IsInterstitialReady(const std::string& unit) { return S().interstitial.ready.contains(unit); }
void AdMediation::ShowInterstitial(const std::string& unit, const std::string& placement) {
  Show(Interstitial(), S().interstitial, "ShowInterstitial", unit, placement, "INTER", false);
}
void AdMediation::SetInterstitialLocalExtraParameter(const std::string& unit, const std::string& key,
                                                     const std::string& value) {
  Record("SetInterstitialLocalExtraParameter", {unit, key, value});
  // Extras are keyed by unit alone, so the three kinds of setter share one table, and a repeated
  // key takes the newest value.
  S().extras[unit][key] = value;
}

void AdMediation::LoadRewardedAd(const std::string& unit) {
  Load(Rewarded(), S().rewarded, "LoadRewardedAd", unit, "REWARDED");
}
bool AdMediation::IsRewardedAdReady(const std::string& unit) { return S().rewarded.ready.contains(unit); }
void AdMediation::ShowRewardedAd(const std::string& unit, const std::string& placement) {
  Show(Rewarded(), S().rewarded, "ShowRewardedAd", unit, placement, "REWARDED", true);
}
void AdMediation::SetRewardedAdLocalExtraParameter(const std::string& unit, const std::string& key,
                                                   const std::string& value) {
  Record("SetRewardedAdLocalExtraParameter", {unit, key, value});
  S().extras[unit][key] = value;
}

void AdMediation::LoadAppOpenAd(const std::string& unit) {
  Load(AppOpen(), S().appOpen, "LoadAppOpenAd", unit, "APPOPEN");
}
bool AdMediation::IsAppOpenAdReady(const std::string& unit) { return S().appOpen.ready.contains(unit); }
void AdMediation::ShowAppOpenAd(const std::string& unit) {
  Show(AppOpen(), S().appOpen, "ShowAppOpenAd", unit, "", "APPOPEN", false);
}

// The unit and the created flag must be set before LoadBanner, which copies the unit and later
// checks both. The position is only recorded.
void AdMediation::CreateBanner(const std::string& unit, const std::string& position) {
  Record("CreateBanner", {unit, position});
  S().bannerUnit = unit;
  S().bannerCreated = true;
  S().bannerRefreshing = true;
  LoadBanner();
}
void AdMediation::ShowBanner(const std::string& unit) {
  Record("ShowBanner", {unit});
  // Showing before creation is recorded but has no effect. After creation the banner counts as
  // visible even while its load is pending.
  if (S().bannerCreated) S().bannerVisible = true;
}
void AdMediation::HideBanner(const std::string& unit) {
  Record("HideBanner", {unit});
  S().bannerVisible = false;
}
// The unit id is kept; clearing the created flag is what makes a pending load drop its answer.
void AdMediation::DestroyBanner(const std::string& unit) {
  Record("DestroyBanner", {unit});
  S().bannerCreated = false;
  S().bannerVisible = false;
}
void AdMediation::SetBannerBackgroundColor(const std::string& unit, AdColor color) {
  // std::to_string writes six decimals, so opaque black is recorded as
  // "0.000000,0.000000,0.000000,1.000000".
  Record("SetBannerBackgroundColor", {unit, std::to_string(color.r) + "," + std::to_string(color.g) + "," +
                                                std::to_string(color.b) + "," + std::to_string(color.a)});
  S().bannerBackground = color;
}
void AdMediation::StartBannerAutoRefresh(const std::string& unit) {
  Record("StartBannerAutoRefresh", {unit});
  // Only a flag: no timer here reloads the banner.
  S().bannerRefreshing = true;
}
void AdMediation::StopBannerAutoRefresh(const std::string& unit) {
  Record("StopBannerAutoRefresh", {unit});
  S().bannerRefreshing = false;
}
void AdMediation::SetBannerLocalExtraParameter(const std::string& unit, const std::string& key,
                                               const std::string& value) {
  Record("SetBannerLocalExtraParameter", {unit, key, value});
  S().extras[unit][key] = value;
}

bool AdMediation::FullScreenShowing() {
  return S().interstitial.covering || S().rewarded.covering || S().appOpen.covering;
}

std::optional<Rect> AdMediation::CloseButton() {
  if (!S().interstitial.closable && !S().rewarded.closable && !S().appOpen.closable) return std::nullopt;
  if (!World::CurrentOrNull()) return std::nullopt;
  // A 48 dp square, 16 dp in from the safe area's top right corner (screen y grows upward).
  const float dp = Screen::dpi() / 160.0f;
  // At 320 dpi one dp is 2 pixels, so the size is 96 and the inset 32. With a safe area ending at
  // x 1080 and y 2400 the square starts at 952, 2272.
  const float size = 48.0f * dp;
  const float inset = 16.0f * dp;
  const Rect safe = Screen::safeArea();
  return Rect(safe.xMax() - inset - size, safe.yMax() - inset - size, size, size);
}

bool AdMediation::BannerCreated() { return S().bannerCreated; }
bool AdMediation::BannerVisible() { return S().bannerVisible; }
bool AdMediation::BannerAutoRefreshing() { return S().bannerRefreshing; }
AdColor AdMediation::BannerBackground() { return S().bannerBackground; }
const std::map<std::string, std::string>& AdMediation::LocalExtraParameters(const std::string& unit) {
  // An unknown unit gets an empty entry, so there is always a map to refer to. The reference is
  // good until Reset.
  return S().extras[unit];
}
void AdMediation::PayBannerRevenue(const std::string& placement) {
  Banner().OnAdRevenuePaidEvent.Invoke(S().bannerUnit, InfoFor(S().bannerUnit, "BANNER", placement));
}
void AdMediation::ClickBanner(const std::string& placement) {
  Banner().OnAdClickedEvent.Invoke(S().bannerUnit, InfoFor(S().bannerUnit, "BANNER", placement));
}
// After the hide the unit is empty, so a click then reports an empty id with the last placement.
void AdMediation::ClickInterstitial() {
  const auto& k = S().interstitial;
  Interstitial().OnAdClickedEvent.Invoke(k.showingUnit, InfoFor(k.showingUnit, "INTER", k.showingPlacement));
}
void AdMediation::ClickRewarded() {
  const auto& k = S().rewarded;
  Rewarded().OnAdClickedEvent.Invoke(k.showingUnit, InfoFor(k.showingUnit, "REWARDED", k.showingPlacement));
}
void AdMediation::FailBannerLoad() { Banner().OnAdLoadFailedEvent.Invoke(S().bannerUnit, LoadError()); }

AdInfo AdMediation::InfoFor(const std::string& unit, const std::string& format, const std::string& placement) {
  const Settings& s = S().settings;
  // The values follow AdInfo's field order; several neighbours are strings, so a swap would
  // compile unnoticed.
  return {unit, format, s.networkName, s.networkPlacement, s.creativeIdentifier, placement, s.revenue, s.waterfall};
}

// The input manager holds the covers, so replacing the state alone would leave touches going to
// the advert. Answers still waiting in AdCalls are not removed here; AdCalls::Reset empties that
// queue.
void AdMediation::Reset() {
  if (World* world = World::CurrentOrNull()) {
    world->System<InputManager>().Uncover(&S().interstitial);
    world->System<InputManager>().Uncover(&S().rewarded);
    world->System<InputManager>().Uncover(&S().appOpen);
  }
  S() = State{};
  OnSdkInitializedEvent().Clear();
  Interstitial().Clear();
  Rewarded().Clear();
  Banner().Clear();
  AppOpen().Clear();
}

}  // namespace Engine::Devices
