#pragma once
// The publisher SDK's advert manager: one per process, all state class-level, main thread only.
// It wraps the advert mediation SDK (interstitials, rewarded videos, one banner), puts the bidding
// and advert-quality SDKs in front of it, paces interstitials, falls back to the house adverts
// (CrossPromoHook) when the mediation SDK has nothing to show, and reports every advert step as an
// analytics event.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/devices/AdMediation.h"
#include "engine/routines/Routine.h"
#include "sdk/OrvantaRemoteJSONConfig.h"

namespace OrvantaSpace {

// Called after full-screen adverts; the platforms in use need no fix.
class AdsAudioFixer {
 public:
  void FixAudio() {}
};

// A placement's switch in "ads_placements"; only the text "on" is compared.
enum class remotePlacmentStatus { on = 0, off = 1 };

class OrvantaAds {
 public:
  static constexpr const char* kObjectName = "[Ads]";
  // How long a rewarded video's answer waits, in real seconds, for a reward reported after its hide.
  static constexpr double kLateRewardWaitSeconds = 1.0;

  // The advert-quality SDK's API key: a build setting with a placeholder default, never logged.
  static const std::string& qualityApiKey();
  static void SetQualityApiKey(std::string key);
  // The mediation SDK's own key: a build setting with a placeholder default.
  static const std::string& mediationSdkKey();
  static void SetMediationSdkKey(std::string key);

  static inline std::string _bannerAdUnits;
  static inline std::string _interstitialAdUnits;
  static inline std::string _rewardedVideoAdUnits;

  static inline bool adsSdkInitialized = false;
  static inline bool amazonEnabled = false;
  static inline bool appHarbrEnabled = false;
  static inline bool appHarbrReady = false;
  static inline bool _crossPromoAdsTestMode = false;

  static inline float gameStartTime = 0.0f;
  static inline float timeSinceLastInterstitial = 0.0f;
  static inline float timeSinceLastRewarded = 0.0f;
  static inline bool _skipStartInterstitialAds = false;
  static inline int interstitalCounter = 0;
  static inline std::optional<std::vector<int>> betweenInterstitialArray;

  static inline bool interstitialInit = false;
  static inline bool interstitialFetching = false;
  static inline bool interstitialFetched = false;
  static inline bool interstitialShowing = false;
  static inline float interstitialFetchCount = 0.0f;
  static inline float fetchInterstitialDelay = 0.0f;
  static inline std::function<void()> CloseInterstitialCallback;
  static inline std::string interstitial_placement;

  static inline bool rewardedInit = false;
  static inline bool rewarded = false;
  static inline bool rewardedFetching = false;
  static inline bool rewardedFetched = false;
  static inline bool rewardedShowing = false;
  static inline float rewardedFetchCount = 0.0f;
  static inline float fetchRewardDelay = 0.0f;
  static inline std::function<void(bool)> ShowRewardedCallback;
  static inline std::string rewarded_placement;
  static inline float timeBetweenFetch = 35.0f;

  static inline bool bannerInit = false;
  static inline bool bannerInitialized = false;
  static inline bool bannerShowing = false;
  static inline bool showBannerWhenReady = false;
  static inline bool shouldShowBanner = false;
  static inline bool crossPromoBannerShowing = false;
  static inline Engine::RoutineHandle tryShowBannerAfterDelay;

  static inline int watchedAdsCounter = 0;
  static inline AdsAudioFixer _adsAudioFixer;

  // Start-up (called once by the SDK manager).
  static void Init();
  static bool IsBannerEnabled();
  static void ShowMediationDebugger();
  static void SendNetworkSdkInfo();
  static void SendBannerRemoteDisabledEvent();

  // Interstitials and pacing.
  static void InitInterstitial();
  static void FetchInterstitial();
  static bool InterstitialAvailable(const std::string& placement);
  static bool ShowInterstitial(const std::string& placement, const std::function<void()>& onCloseInterstitialCallback);
  static bool ShowCrossPromoInterstitial(const std::string& placement, const std::function<void()>& onCloseInterstitialCallback);
  static bool ShouldShowinterstitial(const std::string& placement);
  static bool DontShowAdsByPlacement(const std::string& placement);
  // The first record of "ads_placements" for the placement (exact comparison), or none.
  static const OrvantaAdsPlacments* FindAdsPlacement(const std::string& placement);
  static bool CheckingInterstitalTimeIntervals();
  static int TimeAfterStart();
  static bool IsFirstGameInstallation();
  static int BetweenInterstitials(int adsCounter, int timeBetweenInterstitial);
  static bool InterstitialReady(const std::string& placement);
  static void ResetInterstitialTimer();

  // Rewarded videos.
  static void InitRewarded();
  static void FetchRewarded();
  static bool RewardedReady(const std::string& placement);
  static bool RewardedAvailable(const std::string& placement);
  static void ShowRewarded(const std::string& placement, const std::function<void(bool)>& onRewardedCallback);
  static void ShowCrossPromoRewarded(const std::string& placement, const std::function<void(bool)>& onRewardedCallback);

  // Banner.
  static void InitializeBanner();
  static void CreateBannerAd();
  static void ShowBanner();
  static void HideBanner();
  static void StartBannerAutoRefresh();
  static void StopBannerAutoRefresh();
  static void TryShowBannerAfterDelay();
  static void StopTryingShowBannerAfterDelay();

  // Events and revenue.
  static bool CountWatchedAds(const std::string& placement);
  // "revenue_cpm": revenue × 100 × 1000 as plain decimal text.
  static std::string RevenueText(double revenue);
  // Text put between quotes in a JSON context, escaped as a JSON string's content.
  static std::string Quoted(const std::string& value);
  static std::string LoadContext(const Engine::Devices::AdInfo& info);
  static std::string ShowContext(const std::string& placement, const Engine::Devices::AdInfo& info);
  static std::string BannerPaidContext(const Engine::Devices::AdInfo& info);
  static std::string BannerClickedContext(const Engine::Devices::AdInfo& info);
  static std::string LoadErrorContext(const Engine::Devices::AdErrorInfo& error);
  static std::string RewardedLoadErrorContext(const Engine::Devices::AdErrorInfo& error);
  static std::string WaterfallContext(const Engine::Devices::AdWaterfallInfo& waterfall);

  static void ResetForNewRun();
};

}  // namespace OrvantaSpace
