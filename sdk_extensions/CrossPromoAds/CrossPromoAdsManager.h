#pragma once
// The house adverts' persistent object: made from the resource template "CrossPromoAdsManager" at
// load, it waits (at most five checks a second apart) for the SDK, takes the remote sections, then
// downloads both part pages and initialises the banner and fullscreen controllers.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsBanner.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsData.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsFullscreen.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds {

class CrossPromoAdsManager : public Engine::Component {
 public:
  static constexpr const char* kTemplateName = "CrossPromoAdsManager";
  static constexpr const char* kInstanceName = "[CrossPromoAdsManager]";

  std::shared_ptr<CrossPromoAdsItemsDatabase> _crossPromoAdsItemsDatabase;
  std::shared_ptr<CrossPromoAdsConfig> _crossPromoAdsConfig;
  Engine::Ptr<CrossPromoAdsBanner> _crossPromoAdsBanner;
  Engine::Ptr<CrossPromoAdsFullscreen> _crossPromoAdsFullscreen;

  static inline Engine::Ptr<CrossPromoAdsManager> _instance;
  static inline bool _bannerAdInitialized = false;
  static inline bool _fullscreenAdInitialized = false;

  static void Init();
  static CrossPromoAdsData RemoteData();
  static bool IsRewardedAdAvailable(const std::string& placement);
  static void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback);
  static bool IsInterstitialAdAvailable(const std::string& placement);
  static bool ShowInterstitialAd(const std::string& placement, std::function<void()> callback);
  static void ShowBanner();
  static void HideBanner();

  // Starts both part downloads.
  void Initialize();
  bool IsRewardedAdAvailableInternal(const std::string& placement);
  void ShowRewardedAdInternal(const std::string& placement, std::function<void(bool)> callback);
  bool IsInterstitialAdAvailableInternal(const std::string& placement);
  void ShowInterstitialAdInternal(const std::string& placement, std::function<void()> callback);
  void ShowBannerAdInternal();
  void HideBannerAdInternal();

  // Every static of the module back to a fresh process's.
  static void ResetForNewRun();

  void Start() override;

 private:
  Engine::Routine StartRoutine();
  Engine::Routine WaitForConnectionRoutine();
};

}  // namespace Kestrow::OrvantaExternals::CrossPromoAds
