#include "sdk_extensions/CrossPromoAds/CrossPromoAdsFullscreen.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "sdk/Orvanta.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsIO.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsLogger.h"
#include "sdk_extensions/CrossPromoAds/PromotionLinks.h"
#include "sdk_extensions/CrossPromoAds/PromotionSelection.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds {

namespace Messages = CrossPromoAdsConstants::WebViewMessages;
namespace AdType = CrossPromoAdsConstants::AdType;
namespace AdFormat = CrossPromoAdsConstants::AdFormat;

const CrossPromoAdsData& CrossPromoAdsFullscreen::remoteData() const { return _crossPromoAdsConfig->remoteData; }

void CrossPromoAdsFullscreen::Initialize(std::shared_ptr<CrossPromoAdsItemsDatabase> itemsDatabase,
                                         std::shared_ptr<CrossPromoAdsConfig> adsConfig) {
  _crossPromoAdsItemsDatabase = std::move(itemsDatabase);
  _crossPromoAdsConfig = std::move(adsConfig);
  if (!_webViewPlayer) return;
  _webViewPlayer->OnStarted.Add(this, &CrossPromoAdsFullscreen::OnStarted);
  _webViewPlayer->OnClosed.Add(this, &CrossPromoAdsFullscreen::OnClosed);
  _webViewPlayer->OnClicked.Add(this, &CrossPromoAdsFullscreen::OnClicked);
}

bool CrossPromoAdsFullscreen::IsFullscreenAdAvailable(bool isEnabled) {
  if (_isFetched) return isEnabled && !_isShowing;
  if (!_isFetching) FetchFullscreenAd();
  return false;
}

bool CrossPromoAdsFullscreen::IsRewardedAdAvailable(const std::string&) {
  return IsFullscreenAdAvailable(remoteData().rewardedEnabled);
}
bool CrossPromoAdsFullscreen::IsInterstitialAdAvailable(const std::string&) {
  return IsFullscreenAdAvailable(remoteData().interstitialEnabled);
}

void CrossPromoAdsFullscreen::ShowRewardedAd(const std::string&, std::function<void(bool)> callback) {
  _rewardedCallback = std::move(callback);
  ShowAdInternal(AdType::REWARDED);
}

void CrossPromoAdsFullscreen::ShowInterstitialAd(const std::string&, std::function<void()> callback) {
  _interstitialCallback = std::move(callback);
  ShowAdInternal(AdType::INTERSTITIAL);
}

void CrossPromoAdsFullscreen::ShowAdInternal(const std::string& adType) {
  if (_isShowing || !_isFetched || !_webViewPlayer) return;
  _isShowing = true;
  _adType = adType;
  std::string page = std::string(WebViewPlayer::kCachePrefix) + remoteData().fullscreenPartUrl +
                     "?video=" + PromotionLinks::QueryValue(_nextFullscreenVideo) + "&adType=" + adType;
  if (!_nextPlayable.empty()) page += "&playable=" + PromotionLinks::QueryValue(_nextPlayable);
  StartCoroutine(_webViewPlayer->OpenRoutine(page));
}

void CrossPromoAdsFullscreen::FetchFullscreenAd() { StartCoroutine(FetchFullscreenAdRoutine()); }

bool CrossPromoAdsFullscreen::ShouldShowPlayable() {
  if (_adSinceLastPlayable >= remoteData().playableInterval) {
    _adSinceLastPlayable = 0;
    return true;
  }
  ++_adSinceLastPlayable;
  return false;
}

Engine::Routine CrossPromoAdsFullscreen::FetchFullscreenAdRoutine() {
  if (_isFetching) co_return;
  _isFetching = true;
  _isFetched = false;
  Engine::Ptr<CrossPromoAdsFullscreen> self(this);
  bool picked = true;
  Engine::Routine fetch = PromotionSelection::FetchMedium<CrossPromoAdsIO>(
      _crossPromoAdsItemsDatabase->items, _currentItem, &CrossPromoAdsItem::videos, _currentVideo,
      [self](const CrossPromoAdsItem& item, const std::string& path) {
        _isFetching = false;
        _isFetched = true;
        _fullscreenClickUrl = PromotionLinks::ClickLink(item.androidClickUrl, "CrossPromoAds_", path, AdFormat::FULLSCREEN);
        if (self) self->_nextFullscreenVideo = path;
      },
      // Nothing to pick or a failed download: a failed fetch, tried again later.
      [self, &picked](bool nothingPicked) {
        picked = !nothingPicked;
        _isFetching = false;
        _isFetched = false;
        if (self)
          self->StartCoroutine(self->RetryFetchAfter(static_cast<float>(self->remoteData().fullcreenFetchInterval)));
      });
  co_await std::move(fetch);
  if (!self || !picked || !_currentItem) co_return;
  // The playable is picked after every video load, attached or not.
  const CrossPromoAdsItem* chosen = _currentItem;
  const std::string videoPath = _currentVideo;
  const auto playable = PromotionSelection::Media<CrossPromoAdsIO>(chosen->playables, _currentPlayable);
  if (!playable) co_return;
  if (!remoteData().playableEnabled || !ShouldShowPlayable()) co_return;
  const std::string playablePath = *playable;
  // Made before it is awaited: this compiler frees the temporaries of a co_await expression twice.
  Engine::Routine loadPlayable = CrossPromoAdsIO::LoadFile(
      playablePath, true,
      [self, chosen, videoPath, playablePath] {
        // The playable's link names the video's creative.
        _playableClickUrl = PromotionLinks::ClickLink(chosen->androidClickUrl, "CrossPromoAds_", videoPath, AdFormat::PLAYABLE);
        if (self) self->_nextPlayable = playablePath;
      },
      nullptr);
  co_await std::move(loadPlayable);
}

Engine::Routine CrossPromoAdsFullscreen::RetryFetchAfter(float seconds) {
  co_await Engine::WaitForSecondsRealtime{seconds};
  FetchFullscreenAd();
}

void CrossPromoAdsFullscreen::OnStarted() {
  if (_adStarted || !_adType) return;
  _adStarted = true;
  _previousTimeScale = std::max(Engine::Time::timeScale(), 1.0f);
  _previousVolume = Engine::AudioListener::volume();
  Engine::Time::SetTimeScale(0.0f);
  Engine::AudioListener::SetVolume(0.0f);
  Orvanta::SendEvent("crosspromo_ad_" + *_adType + "_start", _currentVideo);
}

void CrossPromoAdsFullscreen::OnClosed() {
  if (!_adType) return;
  const std::string kind = *_adType;
  // Taken out first: a callback may ask for the next advert.
  auto interstitial = std::move(_interstitialCallback);
  auto rewarded = std::move(_rewardedCallback);
  _interstitialCallback = nullptr;
  _rewardedCallback = nullptr;
  if (kind == AdType::INTERSTITIAL && interstitial) interstitial();
  // The page protocol has no message for a watched video: closing the page earns the reward.
  if (kind == AdType::REWARDED && rewarded) rewarded(true);
  Orvanta::SendEvent("crosspromo_ad_" + kind + "_shown", _currentVideo);
  _adStarted = false;
  _isShowing = false;
  _adType.reset();
  _nextPlayable.clear();
  _nextFullscreenVideo.clear();
  _fullscreenClickUrl.clear();
  Engine::Time::SetTimeScale(_previousTimeScale);
  Engine::AudioListener::SetVolume(_previousVolume);
  FetchFullscreenAd();
}

void CrossPromoAdsFullscreen::OnClicked(const std::string& message) {
  if (message == Messages::OPEN_STORE_FULLSCREEN) {
    Orvanta::SendEvent("crosspromo_ad_" + _adType.value_or("") + "_click", _currentVideo);
    PromotionLinks::OpenWebLink(_fullscreenClickUrl, &CrossPromoAdsLogger::LogError);
  } else if (message == Messages::OPEN_STORE_PLAYABLE) {
    Orvanta::SendEvent("crosspromo_ad_playable_click", _currentPlayable);
    PromotionLinks::OpenWebLink(_playableClickUrl, &CrossPromoAdsLogger::LogError);
  } else if (message == Messages::OPEN_PRIVACY_POLICY) {
    PromotionLinks::OpenWebLink(remoteData().privacyPolicyUrl, &CrossPromoAdsLogger::LogError);
  }
}

void CrossPromoAdsFullscreen::ResetForNewRun() {
  _isShowing = _isFetching = _isFetched = false;
  _fullscreenClickUrl.clear();
  _playableClickUrl.clear();
  _interstitialCallback = nullptr;
  _rewardedCallback = nullptr;
}

}  // namespace Kestrow::OrvantaExternals::CrossPromoAds
