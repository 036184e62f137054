#pragma once
// The advert mediation SDK, simulated: initialisation, interstitials and rewarded videos (load,
// ready, show under a placement and the callbacks of each step), one banner, local extra
// parameters, the advert information of each callback, the mediated networks, the tablet flag,
// the debugger, verbose logging and consent. Each call is recorded (AdCalls, sdk "mediation") and
// answers as steered by member name: "InitializeSdk", "LoadInterstitial", "ShowInterstitial",
// "LoadRewardedAd", "ShowRewardedAd", "LoadAppOpenAd", "ShowAppOpenAd", "LoadBanner". By default everything initialises, adverts load
// after a short delay, show, pay a small revenue, and a rewarded video reports its reward before
// its hide. A full-screen advert covers the screen from its display to its hide, as on a phone:
// every touch reaches the advert and none the game. Once its video has played it shows a close
// button in the top right corner of the safe area, and a tap on that button closes it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/devices/JavaBridge.h"
#include "engine/math/Rect.h"

namespace Engine::Devices {

struct AdNetworkResponse {
  std::string networkName;
  std::string adLoadState;  // "AD_LOADED", "FAILED_TO_LOAD", "AD_LOAD_NOT_ATTEMPTED"
  int64_t latencyMillis = 0;
  bool hasError = false;
  std::string errorCode;  // the error code's name
  std::string errorMessage;
};

struct AdWaterfallInfo {
  std::string name;
  int64_t latencyMillis = 0;
  std::vector<AdNetworkResponse> networkResponses;
};

struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // "INTER", "REWARDED", "BANNER"
  std::string networkName;
  std::string networkPlacement;
  std::string creativeIdentifier;
  std::string placement;
  double revenue = 0.0;
  AdWaterfallInfo waterfallInfo;
};

struct AdErrorInfo {
  std::string code;  // the error code's name
  std::string message;
  AdWaterfallInfo waterfallInfo;
  // The error's text form.
  std::string ToString() const;
};

struct MediatedNetworkInfo {
  std::string name;
  std::string adapterVersion;
  std::string sdkVersion;
};

struct AdColor {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const AdColor&) const = default;
};

// Events of one advert kind; the first argument is the advert unit id.
struct AdKindCallbacks {
  Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
  Event<const std::string&, const AdErrorInfo&> OnAdLoadFailedEvent;
  Event<const std::string&, const AdInfo&> OnAdDisplayedEvent;
  Event<const std::string&, const AdErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
  Event<const std::string&, const AdInfo&> OnAdReceivedRewardEvent;
  Event<const std::string&, const AdInfo&> OnAdHiddenEvent;
  Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
  Event<const std::string&, const AdInfo&> OnAdClickedEvent;
  void Clear();
};

class AdMediation {
 public:
  static constexpr const char* kSdk = "mediation";
  enum class RewardReport { BeforeHide, AfterHide, None };
  enum class ConsentFlowGeography { Unknown = 0, Gdpr = 1, Other = 2 };

  struct Settings {
    double loadDelaySeconds = 0.5;
    // Real seconds a full-screen advert's video plays before its close button shows.
    double showSeconds = 2.0;
    // For tests that drive the SDK without a player: a viewer who taps the close button this many
    // real seconds after it shows. Unset, the advert stays until a tap on its close button.
    std::optional<double> viewerClosesAfterSeconds;
    double revenue = 0.0012;
    RewardReport reward = RewardReport::BeforeHide;
    // Real seconds after the hide when the reward comes late.
    double lateRewardSeconds = 0.2;
    bool tablet = false;
    std::string networkName = "SimNetwork";
    std::string networkPlacement = "sim_network_placement";
    std::string creativeIdentifier = "sim_creative";
    AdWaterfallInfo waterfall{"Default Waterfall", 120, {{"SimNetwork", "AD_LOADED", 100, false, "", ""}}};
    std::string loadErrorCode = "NO_FILL";
    std::string loadErrorMessage = "No fill";
    std::vector<MediatedNetworkInfo> networks{{"SimNetwork", "1.0.0.0", "1.0.0"}};
    ConsentFlowGeography geography = ConsentFlowGeography::Other;
  };
  static Settings& settings();
  static void SetAnswer(const std::string& member, NativeAnswer answer);
  static NativeAnswer AnswerFor(const std::string& member);

  // Raised once the SDK has initialised.
  static Event<>& OnSdkInitializedEvent();
  static AdKindCallbacks& Interstitial();
  static AdKindCallbacks& Rewarded();
  static AdKindCallbacks& Banner();
  static AdKindCallbacks& AppOpen();

  // The SDK's key is kept apart from the call record, for tests only.
  static void InitializeSdk(const std::string& sdkKey);
  static const std::string& sdkKey();
  static bool IsInitialized();
  static void SetVerboseLogging(bool enabled);
  static void ShowMediationDebugger();
  static std::vector<MediatedNetworkInfo> GetAvailableMediatedNetworks();
  static bool IsTablet();
  static ConsentFlowGeography ConsentFlowUserGeography();
  static void ShowConsentFlowForExistingUser();
  static void SetHasUserConsent(bool consent);
  static bool HasUserConsent();

  static void LoadInterstitial(const std::string& unit);
  static bool IsInterstitialReady(const std::string& unit);
  static void ShowInterstitial(const std::string& unit, const std::string& placement);
  static void SetInterstitialLocalExtraParameter(const std::string& unit, const std::string& key, const std::string& value);

  static void LoadRewardedAd(const std::string& unit);
  static bool IsRewardedAdReady(const std::string& unit);
  static void ShowRewardedAd(const std::string& unit, const std::string& placement);
  static void SetRewardedAdLocalExtraParameter(const std::string& unit, const std::string& key, const std::string& value);

  // App-open adverts: full screen like an interstitial, shown without a placement. Steered by
  // "LoadAppOpenAd" and "ShowAppOpenAd".
  static void LoadAppOpenAd(const std::string& unit);
  static bool IsAppOpenAdReady(const std::string& unit);
  static void ShowAppOpenAd(const std::string& unit);

  // The banner is created at the bottom centre and loads as steered by "LoadBanner".
  static void CreateBanner(const std::string& unit, const std::string& position);
  static void ShowBanner(const std::string& unit);
  static void HideBanner(const std::string& unit);
  static void DestroyBanner(const std::string& unit);
  static void SetBannerBackgroundColor(const std::string& unit, AdColor color);
  static void StartBannerAutoRefresh(const std::string& unit);
  static void StopBannerAutoRefresh(const std::string& unit);
  static void SetBannerLocalExtraParameter(const std::string& unit, const std::string& key, const std::string& value);

  // An interstitial, rewarded video or app-open advert covers the screen (from its display to its hide).
  static bool FullScreenShowing();
  // Where the close button of the shown full-screen advert is, in screen pixels, once its video
  // has played; nothing before then and when none shows.
  static std::optional<Rect> CloseButton();

  // The simulation's state, for tests.
  static bool BannerCreated();
  static bool BannerVisible();
  static bool BannerAutoRefreshing();
  static AdColor BannerBackground();
  static const std::map<std::string, std::string>& LocalExtraParameters(const std::string& unit);
  // The banner paying for an impression and the player tapping the shown advert.
  static void PayBannerRevenue(const std::string& placement = "");
  static void ClickBanner(const std::string& placement = "");
  static void ClickInterstitial();
  static void ClickRewarded();
  // The banner's content failing to load (a refresh), as steered callbacks would report it.
  static void FailBannerLoad();

  static AdInfo InfoFor(const std::string& unit, const std::string& format, const std::string& placement);
  static void Reset();
};

}  // namespace Engine::Devices
