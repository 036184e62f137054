#include "sdk_extensions/CrossPromoAds/CrossPromoAds.h"

#include <memory>

#include "sdk/CrossPromoHook.h"
#include "sdk_extensions/CrossPromoAds/CrossPromoAdsManager.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds {

namespace {
// What the SDK core's advert manager sees of the facade.
class HookedHouseAdverts final : public OrvantaSpace::ICrossPromoAds {
 public:
  bool IsInterstitialAvailable(const std::string& placement) override { return CrossPromoAds::IsInterstitialAdAvailable(placement); }
  void ShowInterstitial(const std::string& placement, std::function<void()> onClosed) override {
    CrossPromoAds::ShowInterstitialAd(placement, std::move(onClosed));
  }
  bool IsRewardedAvailable(const std::string& placement) override { return CrossPromoAds::IsRewardedAdAvailable(placement); }
  void ShowRewarded(const std::string& placement, std::function<void(bool)> onEnded) override {
    CrossPromoAds::ShowRewardedAd(placement, std::move(onEnded));
  }
  void ShowBanner() override { CrossPromoAds::ShowBanner(); }
  void HideBanner() override { CrossPromoAds::HideBanner(); }
  bool TestMode() const override { return CrossPromoAds::remoteData().testMode; }
};
}  // namespace

void CrossPromoAds::Initialize() {
  OrvantaSpace::CrossPromoHook::Install(std::make_shared<HookedHouseAdverts>());
  CrossPromoAdsManager::Init();
}

CrossPromoAdsData CrossPromoAds::remoteData() { return CrossPromoAdsManager::RemoteData(); }
bool CrossPromoAds::IsRewardedAdAvailable(const std::string& placement) {
  return CrossPromoAdsManager::IsRewardedAdAvailable(placement);
}
void CrossPromoAds::ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback) {
  CrossPromoAdsManager::ShowRewardedAd(placement, std::move(callback));
}
bool CrossPromoAds::IsInterstitialAdAvailable(const std::string& placement) {
  return CrossPromoAdsManager::IsInterstitialAdAvailable(placement);
}
bool CrossPromoAds::ShowInterstitialAd(const std::string& placement) { return ShowInterstitialAd(placement, nullptr); }
bool CrossPromoAds::ShowInterstitialAd(const std::string& placement, std::function<void()> callback) {
  return CrossPromoAdsManager::ShowInterstitialAd(placement, std::move(callback));
}
void CrossPromoAds::ShowBanner() { CrossPromoAdsManager::ShowBanner(); }
void CrossPromoAds::HideBanner() { CrossPromoAdsManager::HideBanner(); }

}  // namespace Kestrow::OrvantaExternals::CrossPromoAds
