#pragma once
// The house banner: a banner page at the bottom of the screen, refreshed with a new creative every
// `bannerRefreshRate` seconds while it shows. One per process.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsData.h"
#include "sdk_extensions/CrossPromoAds/WebViewPlayer.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds {

class CrossPromoAdsBanner : public Engine::Component {
 public:
  Engine::Ptr<WebViewPlayer> _webViewPlayer;
  std::shared_ptr<CrossPromoAdsItemsDatabase> _crossPromoAdsItemsDatabase;
  std::shared_ptr<CrossPromoAdsConfig> _crossPromoAdsConfig;
  // Identity of the last selected item (an element of the database), none before the first.
  const CrossPromoAdsItem* _currentItem = nullptr;
  std::string _currentBanner;
  std::string _nextBanner;
  Engine::RoutineHandle _refreshBannerRoutine;

  static inline bool _isShowing = false;
  static inline bool _isFetching = false;
  static inline bool _isFetched = false;
  static inline std::string _clickUrl;

  void Initialize(std::shared_ptr<CrossPromoAdsItemsDatabase> itemsDatabase, std::shared_ptr<CrossPromoAdsConfig> adsConfig);
  void ShowBannerAd();
  void HideBannerAd();
  void FetchBannerAd();
  void RefreshBannerAd();

  static void ResetForNewRun();

 private:
  Engine::Routine FetchBannerAdRoutine();
  Engine::Routine RefreshBannerRoutine();
  Engine::Routine RetryFetchAfter(float seconds);
  void OnStarted();
  void OnClosed();
  void OnClicked(const std::string& message);
  const CrossPromoAdsData& remoteData() const;
};

}  // namespace Kestrow::OrvantaExternals::CrossPromoAds
