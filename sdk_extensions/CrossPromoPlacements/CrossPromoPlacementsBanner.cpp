#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsBanner.h"

#include "engine/core/GameObject.h"
#include "sdk/Orvanta.h"
#include "sdk_extensions/CrossPromoAds/PromotionLinks.h"
#include "sdk_extensions/CrossPromoAds/PromotionSelection.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsIO.h"
#include "sdk_extensions/CrossPromoPlacements/CrossPromoPlacementsManager.h"

namespace Kestrow::OrvantaExternals::CrossPromoPlacements {

bool CrossPromoPlacementsBanner::Allowed() const {
  return _crossPromoPlacementsConfig && CrossPromoPlacementsManager::PlacementsAllowed(_crossPromoPlacementsConfig->remoteData);
}

void CrossPromoPlacementsBanner::Start() {
  Initialize(CrossPromoPlacementsManager::CrossPromoPlacementsItemsDatabase(),
             CrossPromoPlacementsManager::CrossPromoPlacementsConfig());
}

void CrossPromoPlacementsBanner::Initialize(std::shared_ptr<CrossPromoPlacementsItemsDatabase> itemsDatabase,
                                            std::shared_ptr<CrossPromoPlacementsConfig> placementsConfig) {
  _crossPromoPlacementsItemsDatabase = std::move(itemsDatabase);
  _crossPromoPlacementsConfig = std::move(placementsConfig);
  if (!_crossPromoPlacementsItemsDatabase || !Allowed()) {
    HideBannerAd();
    return;
  }
  if (button && !listening_) {
    listening_ = true;
    Engine::Ptr<CrossPromoPlacementsBanner> self(this);
    button->onClick.AddListener([self] {
      if (self) self->OnRedirectButtonClicked();
    });
  }
  Initialized = true;
  FetchBannerAd();
}

void CrossPromoPlacementsBanner::OnEnable() { StartCoroutine(ActivationRoutine()); }
void CrossPromoPlacementsBanner::ShowBannerAd() { StartCoroutine(ActivationRoutine()); }

void CrossPromoPlacementsBanner::OnDisable() {
  // Deactivation ends every routine of the widget; an interrupted download is abandoned, so the
  // next activation fetches anew.
  _isFetching = false;
  _refreshBannerRoutine = {};
}

void CrossPromoPlacementsBanner::OnDestroy() { shownSprite_.reset(); }

void CrossPromoPlacementsBanner::HideBannerAd() {
  StopCoroutine(_refreshBannerRoutine);
  _refreshBannerRoutine = {};
  gameObject()->SetActive(false);
}

Engine::Routine CrossPromoPlacementsBanner::ActivationRoutine() {
  while (!Initialized) co_await Engine::NextFrame{};
  if (!Allowed()) co_return;
  gameObject()->SetActive(true);
  if (!_refreshBannerRoutine.IsRunning()) _refreshBannerRoutine = StartCoroutine(RefreshBannerRoutine());
}

void CrossPromoPlacementsBanner::FetchBannerAd() { StartCoroutine(FetchBannerAdRoutine()); }

std::optional<const CrossPromoPlacementsItem*> CrossPromoPlacementsBanner::GetRandomItem() {
  return PromotionSelection::Item(_crossPromoPlacementsItemsDatabase->items, _currentItem);
}

const std::vector<std::string>& CrossPromoPlacementsBanner::GetSubItems(const CrossPromoPlacementsItem& item) {
  _adSizesBanners = {{AdSizes::Banner, item.banners}, {AdSizes::Square, item.squares}};
  return _adSizesBanners[adSize];
}

std::optional<std::string> CrossPromoPlacementsBanner::GetRandomBanner(const CrossPromoPlacementsItem&,
                                                                       const std::vector<std::string>& pictures) {
  return PromotionSelection::Media<CrossPromoPlacementsIO>(pictures, _currentBanner);
}

std::string CrossPromoPlacementsBanner::ConstructClickUrl(const CrossPromoPlacementsItem& item,
                                                          const std::string& fileName) const {
  return PromotionLinks::ClickLink(item.androidClickUrl, "CrossPromoPlacements_", fileName, AdSizeName(adSize));
}

Engine::Routine CrossPromoPlacementsBanner::FetchBannerAdRoutine() {
  if (_isFetching) co_return;
  _isFetching = true;
  _isFetched = false;
  Engine::Ptr<CrossPromoPlacementsBanner> self(this);
  auto failed = [self] {
    if (!self) return;
    self->_isFetching = false;
    self->_isFetched = false;
    self->StartCoroutine(self->RetryFetchAfter(static_cast<float>(self->_crossPromoPlacementsConfig->remoteData.fetchInterval)));
  };
  const auto item = GetRandomItem();
  std::optional<std::string> picture;
  if (item) picture = GetRandomBanner(**item, GetSubItems(**item));
  if (!picture) {
    // An empty list or nothing cached while offline: a failed fetch, tried again later.
    failed();
    co_return;
  }
  const CrossPromoPlacementsItem* chosen = *item;
  const std::string path = *picture;
  // Made before it is awaited: this compiler frees the temporaries of a co_await expression twice.
  Engine::Routine load = CrossPromoPlacementsIO::LoadFile(
      path, true,
      [self, chosen, path] {
        if (!self) return;
        self->_isFetching = false;
        self->_isFetched = true;
        self->_clickUrl = self->ConstructClickUrl(*chosen, path);
        self->_nextBanner = path;
      },
      failed);
  co_await std::move(load);
}

Engine::Routine CrossPromoPlacementsBanner::RetryFetchAfter(float seconds) {
  co_await Engine::WaitForSecondsRealtime{seconds};
  FetchBannerAd();
}

void CrossPromoPlacementsBanner::RefreshBannerAd() {
  // The new sprite replaces the old one, which is released with it.
  shownSprite_ = CrossPromoPlacementsIO::LoadSprite(_nextBanner);
  if (image) image->SetSprite(shownSprite_);
}

Engine::Routine CrossPromoPlacementsBanner::RefreshBannerRoutine() {
  for (;;) {
    if (!Initialized) co_await Engine::WaitForSecondsRealtime{1.0f};
    if (_isFetching) {
      co_await Engine::WaitForSecondsRealtime{1.0f};
    } else if (_isFetched) {
      RefreshBannerAd();
      co_await Engine::WaitForSecondsRealtime{static_cast<float>(_crossPromoPlacementsConfig->remoteData.refreshRate)};
      Orvanta::SendEvent("crosspromo_placements_shown", _currentBanner);
      _isFetched = false;
    } else {
      FetchBannerAd();
      // A fetch that failed at once (nothing to pick) is tried again a second later.
      if (!_isFetching && !_isFetched) co_await Engine::WaitForSecondsRealtime{1.0f};
    }
  }
}

void CrossPromoPlacementsBanner::OnRedirectButtonClicked() {
  Orvanta::SendEvent("crosspromo_placements_clicked", _currentBanner);
  PromotionLinks::OpenWebLink(_clickUrl, &CrossPromoPlacementsLogger::LogError);
}

}  // namespace Kestrow::OrvantaExternals::CrossPromoPlacements
