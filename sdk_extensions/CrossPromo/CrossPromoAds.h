#pragma once
// The SDK's house adverts, as far as the advert manager calls them: interstitials, rewarded videos
// and a banner of the publisher's own games. They are not initialised yet, so nothing is available
// and nothing is shown; `remoteData.testMode` is off. Installed behind the SDK core's hook when the
// application loads.
#include <functional>
#include <memory>
#include <string>

#include "sdk/CrossPromoHook.h"

namespace CrossPromo {

class CrossPromoAds : public OrvantaSpace::ICrossPromoAds {
 public:
  static constexpr const char* kLoadTimeEntryName = "CrossPromoAds.Install";

  struct RemoteData {
    bool testMode = false;
  };
  RemoteData remoteData;

  bool IsInterstitialAvailable(const std::string& placement) override;
  void ShowInterstitial(const std::string& placement, std::function<void()> onClosed) override;
  bool IsRewardedAvailable(const std::string& placement) override;
  void ShowRewarded(const std::string& placement, std::function<void(bool)> onEnded) override;
  void ShowBanner() override;
  void HideBanner() override;
  bool TestMode() const override { return remoteData.testMode; }

  // The load-time entry: installs a fresh instance behind the hook.
  static void Install();
  static std::shared_ptr<CrossPromoAds> Instance();
};

}  // namespace CrossPromo
