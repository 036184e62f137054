#include "sdk_extensions/CrossPromo/CrossPromoAds.h"

namespace CrossPromo {

namespace {
std::shared_ptr<CrossPromoAds>& Installed() {
  static std::shared_ptr<CrossPromoAds> ads;
  return ads;
}
}  // namespace

// Not initialised: no house advert has been downloaded, so none is offered.
bool CrossPromoAds::IsInterstitialAvailable(const std::string& /*placement*/) { return false; }
void CrossPromoAds::ShowInterstitial(const std::string& /*placement*/, std::function<void()> /*onClosed*/) {}
bool CrossPromoAds::IsRewardedAvailable(const std::string& /*placement*/) { return false; }
void CrossPromoAds::ShowRewarded(const std::string& /*placement*/, std::function<void(bool)> /*onEnded*/) {}
void CrossPromoAds::ShowBanner() {}
void CrossPromoAds::HideBanner() {}

void CrossPromoAds::Install() {
  Installed() = std::make_shared<CrossPromoAds>();
  OrvantaSpace::CrossPromoHook::Install(Installed());
}

std::shared_ptr<CrossPromoAds> CrossPromoAds::Instance() { return Installed(); }

}  // namespace CrossPromo
