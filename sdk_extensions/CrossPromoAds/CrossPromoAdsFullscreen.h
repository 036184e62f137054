#pragma once
// The house fullscreen adverts: a promotion video page, used as interstitial ("int") and rewarded
// ("rew") advert, now and then followed by a playable. The game is paused while the page is up.
// One per process.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsData.h"
#include "sdk_extensions/CrossPromoAds/WebViewPlayer.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds {

class CrossPromoAdsFullscreen : public Engine::Component {
 public:
  Engine::Ptr<WebViewPlayer> _webViewPlayer;
  std::shared_ptr<CrossPromoAdsItemsDatabase> _crossPromoAdsItemsDatabase;
  std::shared_ptr<CrossPromoAdsConfig> _crossPromoAdsConfig;
  // The kind on screen: "int" or "rew"; none while idle.
  std::optional<std::string> _adType;
  const CrossPromoAdsItem* _currentItem = nullptr;
  std::string _currentVideo;
  std::string _currentPlayable;
  std::string _nextFullscreenVideo;
  std::string _nextPlayable;
  int _adSinceLastPlayable = 0;
  bool _adStarted = false;
  float _previousTimeScale = 1.0f;
  float _previousVolume = 1.0f;

  static inline bool _isShowing = false;
  static inline bool _isFetching = false;
  static inline bool _isFetched = false;
  static inline std::string _fullscreenClickUrl;
  static inline std::string _playableClickUrl;
  static inline std::function<void()> _interstitialCallback;
  static inline std::function<void(bool)> _rewardedCallback;

  void Initialize(std::shared_ptr<CrossPromoAdsItemsDatabase> itemsDatabase, std::shared_ptr<CrossPromoAdsConfig> adsConfig);
  bool IsRewardedAdAvailable(const std::string& placement);
  bool IsInterstitialAdAvailable(const std::string& placement);
  void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback);
  void ShowInterstitialAd(const std::string& placement, std::function<void()> callback);
  void ShowAdInternal(const std::string& adType);
  void FetchFullscreenAd();
  bool ShouldShowPlayable();

  static void ResetForNewRun();

 private:
  bool IsFullscreenAdAvailable(bool isEnabled);
  Engine::Routine FetchFullscreenAdRoutine();
  Engine::Routine RetryFetchAfter(float seconds);
  void OnStarted();
  void OnClosed();
  void OnClicked(const std::string& message);
  const CrossPromoAdsData& remoteData() const;
};

}  // namespace Kestrow::OrvantaExternals::CrossPromoAds
