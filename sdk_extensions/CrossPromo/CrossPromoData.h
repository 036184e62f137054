/*
 * Plain records that bring the remote settings and the game list in and keep the player's progress
 * in the save. The manager parses the two remote sections, copies them into the two assets, and
 * matches items to attributions by packageName, which therefore acts as the key across both lists.
 */
#pragma once
// The cross-promotion's remote records (no initial values: a missing key reads as 0, false or
// empty), its save record and its two authored assets.
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/data/Json.h"

namespace Kestrow::OrvantaExternals::CrossPromo {

struct CrossPromoData {
  bool enabled{};
  float showCloseButtonAfterTime{};
  int showAfterLevel{};
  float delayBetweenShows{};
  bool showAfterGameStart{};
  float delayAfterStart{};
  float delayBeforeShow{};
  bool controlByLevel{};
  int showLevelStep{};
  // The NoAds pair replaces the ordinary delays while the SDK reports noAds; allowWithNoAds must
  // be set as well, or the paced shows stop.
  float delayBetweenShowsNoAds{};
  float delayAfterStartNoAds{};
  bool windowedEnabled{};
  int showWindowedAfterLevel{};
  bool allowWithNoAds{};
  std::string endpoint;
  ENGINE_JSON_FIELDS(CrossPromoData, enabled, showCloseButtonAfterTime, showAfterLevel, delayBetweenShows,
                     showAfterGameStart, delayAfterStart, delayBeforeShow, controlByLevel, showLevelStep,
                     delayBetweenShowsNoAds, delayAfterStartNoAds, windowedEnabled, showWindowedAfterLevel,
                     allowWithNoAds, endpoint)
};

struct CrossPromoItem {
  std::string packageName;
  std::string title;
  std::string description;
  int reward{};
  std::string androidClickUrl;
  std::string iosClickUrl;
  std::string video;
  std::string logo;
  std::string icon;
  ENGINE_JSON_FIELDS(CrossPromoItem, packageName, title, description, reward, androidClickUrl, iosClickUrl, video, logo,
                     icon)
};

struct CrossPromoItemsData {
  std::vector<CrossPromoItem> items;
  ENGINE_JSON_FIELDS(CrossPromoItemsData, items)
};

// The mere presence of a record takes the game out of the selection, whatever its two flags say;
// the flags only decide whether a reward is still due.
struct CrossPromoAttribution {
  std::string packageName;
  bool clicked{};
  bool rewardReceived{};
  ENGINE_JSON_FIELDS(CrossPromoAttribution, packageName, clicked, rewardReceived)
};

struct CrossPromoSaveData {
  std::vector<CrossPromoAttribution> attributions;
  ENGINE_JSON_FIELDS(CrossPromoSaveData, attributions)
};

class CrossPromoConfig : public Engine::DataAsset {
 public:
  CrossPromoData remoteData;
};

class CrossPromoItemsDatabase : public Engine::DataAsset {
 public:
  std::vector<CrossPromoItem> items;
};

}  // namespace Kestrow::OrvantaExternals::CrossPromo
