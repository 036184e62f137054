#pragma once
// The picks of a fetch: an item unique against the current one (by identity), then a medium of it
// unique against the current path; offline only among media already in the module's cache.
#include <optional>
#include <string>
#include <vector>

#include "sdk_extensions/CrossPromoAds/CrossPromoAdsExtensions.h"
#include "sdk_extensions/CrossPromoAds/InternetConnectionChecker.h"

namespace Kestrow::OrvantaExternals::PromotionSelection {

template <class ItemT>
std::optional<const ItemT*> Item(const std::vector<ItemT>& items, const ItemT*& current) {
  std::vector<const ItemT*> identities;
  for (const ItemT& item : items) identities.push_back(&item);
  return CrossPromoAds::CrossPromoAdsExtensions::GetRandomUnique(identities, current);
}

template <class IO>
std::optional<std::string> Media(const std::vector<std::string>& paths, std::string& current) {
  if (CrossPromoAds::InternetConnectionChecker::HasConnection())
    return CrossPromoAds::CrossPromoAdsExtensions::GetRandomUnique(paths, current);
  return CrossPromoAds::CrossPromoAdsExtensions::GetRandomUnique<std::string>(
      paths, [](const std::string& path) { return IO::IsFileExists(path); }, current);
}

}  // namespace Kestrow::OrvantaExternals::PromotionSelection
