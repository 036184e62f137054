#pragma once
// The house adverts' static facade, called only by the SDK's advert manager (through the SDK
// core's hook): house interstitials, rewarded adverts and the banner when no mediated one is at
// hand. The placement is accepted and decides nothing.
#include <functional>
#include <string>

#include "sdk_extensions/CrossPromoAds/CrossPromoAdsData.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds {

class CrossPromoAds {
 public:
  static constexpr const char* kLoadTimeEntryName = "CrossPromoAds.Initialize";

  // The load-time entry: puts the facade behind the SDK core's hook and makes the manager.
  static void Initialize();
  // The manager config's record: the remote one once the start-up took it, else the authored one.
  static CrossPromoAdsData remoteData();
  static bool IsRewardedAdAvailable(const std::string& placement);
  static void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback);
  static bool IsInterstitialAdAvailable(const std::string& placement);
  static bool ShowInterstitialAd(const std::string& placement);
  static bool ShowInterstitialAd(const std::string& placement, std::function<void()> callback);
  static void ShowBanner();
  static void HideBanner();
};

}  // namespace Kestrow::OrvantaExternals::CrossPromoAds
