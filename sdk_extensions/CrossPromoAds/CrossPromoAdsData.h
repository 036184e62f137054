#pragma once
// The house adverts' remote records, their two authored assets and the module's string constants.
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/data/Json.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds {

struct CrossPromoAdsData {
  bool enabled = false;
  int bannerRefreshRate = 30;
  int bannerFetchInterval = 30;
  int fullcreenFetchInterval = 30;
  bool playableEnabled = true;
  int playableInterval = 3;
  bool bannerEnabled = true;
  bool interstitialEnabled = true;
  bool rewardedEnabled = true;
  bool testMode = false;
  std::string endpoint;
  std::string fullscreenPartUrl;
  std::string bannerPartUrl;
  std::string privacyPolicyUrl;
  ENGINE_JSON_FIELDS(CrossPromoAdsData, enabled, bannerRefreshRate, bannerFetchInterval, fullcreenFetchInterval,
                     playableEnabled, playableInterval, bannerEnabled, interstitialEnabled, rewardedEnabled, testMode,
                     endpoint, fullscreenPartUrl, bannerPartUrl, privacyPolicyUrl)
};

struct CrossPromoAdsItem {
  std::string name;
  std::string androidClickUrl;
  std::string iosClickUrl;
  std::vector<std::string> videos;
  std::vector<std::string> banners;
  std::vector<std::string> playables;
  ENGINE_JSON_FIELDS(CrossPromoAdsItem, name, androidClickUrl, iosClickUrl, videos, banners, playables)
};

struct CrossPromoAdsItemsData {
  std::vector<CrossPromoAdsItem> items;
  ENGINE_JSON_FIELDS(CrossPromoAdsItemsData, items)
};

class CrossPromoAdsConfig : public Engine::DataAsset {
 public:
  CrossPromoAdsData remoteData;
};

class CrossPromoAdsItemsDatabase : public Engine::DataAsset {
 public:
  std::vector<CrossPromoAdsItem> items;
};

namespace CrossPromoAdsConstants {
namespace AdType {
inline constexpr const char* INTERSTITIAL = "int";
inline constexpr const char* REWARDED = "rew";
inline constexpr const char* BANNER = "banner";
}  // namespace AdType
namespace AdFormat {
inline constexpr const char* FULLSCREEN = "fullscreen";
inline constexpr const char* BANNER = "banner";
inline constexpr const char* PLAYABLE = "playable";
}  // namespace AdFormat
namespace WebViewMessages {
inline constexpr const char* OPEN_STORE_BANNER = "form?msg=open_store_banner";
inline constexpr const char* OPEN_STORE_FULLSCREEN = "form?msg=open_store_fullscreen";
inline constexpr const char* OPEN_STORE_PLAYABLE = "form?msg=open_store_playable";
inline constexpr const char* OPEN_PRIVACY_POLICY = "form?msg=privacy_policy";
}  // namespace WebViewMessages
}  // namespace CrossPromoAdsConstants

}  // namespace Kestrow::OrvantaExternals::CrossPromoAds
