#include "sdk_extensions/CrossPromoAds/CrossPromoAdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "sdk/Orvanta.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsIO.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsLogger.h"
#include "sdk_extensions/CrossPromoAds/InternetConnectionChecker.h"
#include "sdk_extensions/CrossPromoAds/ModuleObject.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds {

void CrossPromoAdsManager::Init() {
  ResetForNewRun();
  auto go = ModuleObject::Instantiate(kTemplateName, kInstanceName, &CrossPromoAdsLogger::LogError);
  if (!go) return;
  _instance = go->GetComponent<CrossPromoAdsManager>();
}

void CrossPromoAdsManager::Start() { StartCoroutine(StartRoutine()); }

Engine::Routine CrossPromoAdsManager::StartRoutine() {
  for (int check = 0; check < 5 && !Orvanta::initialized(); ++check) co_await Engine::WaitForSecondsRealtime{1.0f};
  const auto& section = Orvanta::remoteConfig().CrossPromoAdsData;
  CrossPromoAdsData data;
  if (section) {
    if (auto parsed = Engine::SdkJson::Deserialize<CrossPromoAdsData>(*section)) data = *parsed;
  }
  if (!data.enabled) {
    CrossPromoAdsLogger::Log("Disabled by the remote configuration.");
    co_return;
  }
  if (!PromotionCache::IsAllowedEndpoint(data.endpoint)) {
    // The pages run as code in the web view: they come only from an HTTPS endpoint.
    Engine::Log::Warning("[CrossPromoAds] The endpoint is not an HTTPS address; house adverts stay off.");
    co_return;
  }
  if (!_crossPromoAdsConfig) _crossPromoAdsConfig = std::make_shared<CrossPromoAdsConfig>();
  if (!_crossPromoAdsItemsDatabase) _crossPromoAdsItemsDatabase = std::make_shared<CrossPromoAdsItemsDatabase>();
  _crossPromoAdsConfig->remoteData = data;
  CrossPromoAdsIO::SetEndpoint(data.endpoint);
  CrossPromoAdsItemsData items;
  if (const auto& itemsSection = Orvanta::remoteConfig().CrossPromoAdsItemsData) {
    if (auto parsed = Engine::SdkJson::Deserialize<CrossPromoAdsItemsData>(*itemsSection)) items = *parsed;
  }
  _crossPromoAdsItemsDatabase->items = items.items;
  if (InternetConnectionChecker::HasConnection()) {
    Initialize();
  } else {
    StartCoroutine(WaitForConnectionRoutine());
  }
}

Engine::Routine CrossPromoAdsManager::WaitForConnectionRoutine() {
  for (;;) {
    co_await Engine::WaitForSecondsRealtime{1.0f};
    if (InternetConnectionChecker::HasConnection()) break;
  }
  Initialize();
}

void CrossPromoAdsManager::Initialize() {
  Engine::Ptr<CrossPromoAdsManager> self(this);
  const CrossPromoAdsData& data = _crossPromoAdsConfig->remoteData;
  StartCoroutine(CrossPromoAdsIO::LoadFile(
      data.bannerPartUrl, false,
      [self] {
        if (!self || !self->_crossPromoAdsBanner) return;
        self->_crossPromoAdsBanner->Initialize(self->_crossPromoAdsItemsDatabase, self->_crossPromoAdsConfig);
        _bannerAdInitialized = true;
      },
      nullptr));
  StartCoroutine(CrossPromoAdsIO::LoadFile(
      data.fullscreenPartUrl, false,
      [self] {
        if (!self || !self->_crossPromoAdsFullscreen) return;
        self->_crossPromoAdsFullscreen->Initialize(self->_crossPromoAdsItemsDatabase, self->_crossPromoAdsConfig);
        _fullscreenAdInitialized = true;
      },
      nullptr));
}

CrossPromoAdsData CrossPromoAdsManager::RemoteData() {
  if (_instance && _instance->_crossPromoAdsConfig) return _instance->_crossPromoAdsConfig->remoteData;
  return {};
}

bool CrossPromoAdsManager::IsRewardedAdAvailable(const std::string& placement) {
  return _fullscreenAdInitialized && _instance && _instance->IsRewardedAdAvailableInternal(placement) &&
         InternetConnectionChecker::HasConnection();
}

void CrossPromoAdsManager::ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback) {
  if (!IsRewardedAdAvailable(placement)) return;
  _instance->ShowRewardedAdInternal(placement, std::move(callback));
}

bool CrossPromoAdsManager::IsInterstitialAdAvailable(const std::string& placement) {
  return _fullscreenAdInitialized && _instance && _instance->IsInterstitialAdAvailableInternal(placement);
}

bool CrossPromoAdsManager::ShowInterstitialAd(const std::string& placement, std::function<void()> callback) {
  const bool available = IsInterstitialAdAvailable(placement);
  if (available) _instance->ShowInterstitialAdInternal(placement, std::move(callback));
  return available;
}

void CrossPromoAdsManager::ShowBanner() {
  if (_bannerAdInitialized && _instance) _instance->ShowBannerAdInternal();
}

void CrossPromoAdsManager::HideBanner() {
  if (_bannerAdInitialized && _instance) _instance->HideBannerAdInternal();
}

bool CrossPromoAdsManager::IsRewardedAdAvailableInternal(const std::string& placement) {
  return _crossPromoAdsFullscreen && _crossPromoAdsFullscreen->IsRewardedAdAvailable(placement);
}
void CrossPromoAdsManager::ShowRewardedAdInternal(const std::string& placement, std::function<void(bool)> callback) {
  if (_crossPromoAdsFullscreen) _crossPromoAdsFullscreen->ShowRewardedAd(placement, std::move(callback));
}
bool CrossPromoAdsManager::IsInterstitialAdAvailableInternal(const std::string& placement) {
  return _crossPromoAdsFullscreen && _crossPromoAdsFullscreen->IsInterstitialAdAvailable(placement);
}
void CrossPromoAdsManager::ShowInterstitialAdInternal(const std::string& placement, std::function<void()> callback) {
  if (_crossPromoAdsFullscreen) _crossPromoAdsFullscreen->ShowInterstitialAd(placement, std::move(callback));
}
void CrossPromoAdsManager::ShowBannerAdInternal() {
  if (_crossPromoAdsBanner) _crossPromoAdsBanner->ShowBannerAd();
}
void CrossPromoAdsManager::HideBannerAdInternal() {
  if (_crossPromoAdsBanner) _crossPromoAdsBanner->HideBannerAd();
}

void CrossPromoAdsManager::ResetForNewRun() {
  _instance = nullptr;
  _bannerAdInitialized = _fullscreenAdInitialized = false;
  CrossPromoAdsIO::SetEndpoint("");
  CrossPromoAdsBanner::ResetForNewRun();
  CrossPromoAdsFullscreen::ResetForNewRun();
}

}  // namespace Kestrow::OrvantaExternals::CrossPromoAds
