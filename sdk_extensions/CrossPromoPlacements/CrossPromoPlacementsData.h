/*
 * Carries the placements' settings and picture lists from remote JSON to the widgets: the manager
 * parses the plain records, then copies them into the two assets, which are shared by pointer, so
 * a holder sees values written later.
 */
#pragma once
// The cross-promo placements' remote records, their two authored assets and the widget sizes.
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/data/Json.h"

namespace Kestrow::OrvantaExternals::CrossPromoPlacements {

// Without a remote section these initial values stand, and enabled = false keeps the placements
// off.
struct CrossPromoPlacementsData {
  bool enabled = false;
  int refreshRate = 30;
  int fetchInterval = 30;
  // Lets placements show even after the no-adverts purchase; it does not override enabled = false.
  bool allowWithNoAds = false;
  std::string endpoint;
  ENGINE_JSON_FIELDS(CrossPromoPlacementsData, enabled, refreshRate, fetchInterval, allowWithNoAds, endpoint)
};

struct CrossPromoPlacementsItem {
  std::string name;
  std::string androidClickUrl;
  std::string iosClickUrl;
  std::vector<std::string> banners;
  std::vector<std::string> squares;
  ENGINE_JSON_FIELDS(CrossPromoPlacementsItem, name, androidClickUrl, iosClickUrl, banners, squares)
};

struct CrossPromoPlacementsItemsData {
  std::vector<CrossPromoPlacementsItem> items;
  ENGINE_JSON_FIELDS(CrossPromoPlacementsItemsData, items)
};

class CrossPromoPlacementsConfig : public Engine::DataAsset {
 public:
  CrossPromoPlacementsData remoteData;
};

class CrossPromoPlacementsItemsDatabase : public Engine::DataAsset {
 public:
  std::vector<CrossPromoPlacementsItem> items;
};

enum class AdSizes { Banner = 0, Square = 1 };
// A value other than Square reads as "Banner".
inline const char* AdSizeName(AdSizes size) { return size == AdSizes::Square ? "Square" : "Banner"; }

}  // namespace Kestrow::OrvantaExternals::CrossPromoPlacements
