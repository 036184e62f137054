#include "sdk_extensions/CrossPromoAds/CrossPromoAdsBanner.h"

#include "sdk/Orvanta.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsExtensions.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsIO.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsLogger.h"
#include "sdk_extensions/CrossPromoAds/InternetConnectionChecker.h"
#include "sdk_extensions/CrossPromoAds/PromotionLinks.h"
#include "sdk_extensions/CrossPromoAds/PromotionSelection.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds {

namespace Messages = CrossPromoAdsConstants::WebViewMessages;

const CrossPromoAdsData& CrossPromoAdsBanner::remoteData() const { return _crossPromoAdsConfig->remoteData; }

void CrossPromoAdsBanner::Initialize(std::shared_ptr<CrossPromoAdsItemsDatabase> itemsDatabase,
                                     std::shared_ptr<CrossPromoAdsConfig> adsConfig) {
  _crossPromoAdsItemsDatabase = std::move(itemsDatabase);
  _crossPromoAdsConfig = std::move(adsConfig);
  if (_webViewPlayer) {
    _webViewPlayer->OnStarted.Add(this, &CrossPromoAdsBanner::OnStarted);
    _webViewPlayer->OnClosed.Add(this, &CrossPromoAdsBanner::OnClosed);
    _webViewPlayer->OnClicked.Add(this, &CrossPromoAdsBanner::OnClicked);
  }
  FetchBannerAd();
}

void CrossPromoAdsBanner::ShowBannerAd() {
  if (_isShowing || !remoteData().bannerEnabled) return;
  _isShowing = true;
  if (!_refreshBannerRoutine.IsRunning()) _refreshBannerRoutine = StartCoroutine(RefreshBannerRoutine());
}

void CrossPromoAdsBanner::HideBannerAd() {
  if (!_isShowing || !remoteData().bannerEnabled) return;
  _isShowing = false;
  StopCoroutine(_refreshBannerRoutine);
  _refreshBannerRoutine = {};
  if (_currentItem && _webViewPlayer) _webViewPlayer->Close();
}

void CrossPromoAdsBanner::FetchBannerAd() { StartCoroutine(FetchBannerAdRoutine()); }

void CrossPromoAdsBanner::RefreshBannerAd() {
  if (!_webViewPlayer) return;
  const std::string page = std::string(WebViewPlayer::kCachePrefix) + remoteData().bannerPartUrl +
                           "?banner=" + PromotionLinks::QueryValue(_nextBanner);
  StartCoroutine(_webViewPlayer->OpenRoutine(page));
}

Engine::Routine CrossPromoAdsBanner::FetchBannerAdRoutine() {
  if (_isFetching) co_return;
  _isFetching = true;
  _isFetched = false;
  Engine::Ptr<CrossPromoAdsBanner> self(this);
  Engine::Routine fetch = PromotionSelection::FetchMedium<CrossPromoAdsIO>(
      _crossPromoAdsItemsDatabase->items, _currentItem, &CrossPromoAdsItem::banners, _currentBanner,
      [self](const CrossPromoAdsItem& item, const std::string& path) {
        _isFetching = false;
        _isFetched = true;
        _clickUrl = PromotionLinks::ClickLink(item.androidClickUrl, "CrossPromoAds_", path, CrossPromoAdsConstants::AdType::BANNER);
        if (self) self->_nextBanner = path;
      },
      // Nothing to pick or a failed download: a failed fetch, tried again later.
      [self](bool) {
        _isFetching = false;
        _isFetched = false;
        if (self) self->StartCoroutine(self->RetryFetchAfter(static_cast<float>(self->remoteData().bannerFetchInterval)));
      });
  co_await std::move(fetch);
}

Engine::Routine CrossPromoAdsBanner::RetryFetchAfter(float seconds) {
  co_await Engine::WaitForSecondsRealtime{seconds};
  FetchBannerAd();
}

Engine::Routine CrossPromoAdsBanner::RefreshBannerRoutine() {
  while (_isShowing) {
    if (_isFetching) {
      co_await Engine::WaitForSecondsRealtime{1.0f};
    } else if (_isFetched) {
      RefreshBannerAd();
      co_await Engine::WaitForSecondsRealtime{static_cast<float>(remoteData().bannerRefreshRate)};
      Orvanta::SendEvent("crosspromo_ad_banner_shown", _currentBanner);
      _isFetched = false;
    } else {
      FetchBannerAd();
      // A fetch that failed at once (nothing to pick) is tried again a second later.
      if (!_isFetching && !_isFetched) co_await Engine::WaitForSecondsRealtime{1.0f};
    }
  }
}

void CrossPromoAdsBanner::OnStarted() { Orvanta::SendEvent("crosspromo_ad_banner_start", _currentBanner); }
void CrossPromoAdsBanner::OnClosed() { Orvanta::SendEvent("crosspromo_ad_banner_close", _currentBanner); }

void CrossPromoAdsBanner::OnClicked(const std::string& message) {
  if (message == Messages::OPEN_STORE_BANNER) {
    Orvanta::SendEvent("crosspromo_ad_banner_click", _currentBanner);
    PromotionLinks::OpenWebLink(_clickUrl, &CrossPromoAdsLogger::LogError);
  } else if (message == Messages::OPEN_PRIVACY_POLICY) {
    PromotionLinks::OpenWebLink(remoteData().privacyPolicyUrl, &CrossPromoAdsLogger::LogError);
  }
}

void CrossPromoAdsBanner::ResetForNewRun() {
  _isShowing = _isFetching = _isFetched = false;
  _clickUrl.clear();
}

}  // namespace Kestrow::OrvantaExternals::CrossPromoAds
