#pragma once
// The house adverts of the SDK extensions, as the advert manager reaches them: the SDK core
// declares what it needs and the extensions install their implementation when the application
// loads. With none installed there are no house adverts (nothing available, nothing shown).
#include <functional>
#include <memory>
#include <string>

namespace OrvantaSpace {

class ICrossPromoAds {
 public:
  virtual ~ICrossPromoAds() = default;
  virtual bool IsInterstitialAvailable(const std::string& placement) = 0;
  // `onClosed` runs once the house interstitial has ended.
  virtual void ShowInterstitial(const std::string& placement, std::function<void()> onClosed) = 0;
  virtual bool IsRewardedAvailable(const std::string& placement) = 0;
  // `onEnded` receives whether the reward was earned.
  virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> onEnded) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // The house adverts' remote "testMode": every advert is then a house advert.
  virtual bool TestMode() const = 0;
};

namespace CrossPromoHook {
void Install(std::shared_ptr<ICrossPromoAds> ads);
// The installed house adverts, or none.
ICrossPromoAds* Get();
}  // namespace CrossPromoHook

}  // namespace OrvantaSpace
