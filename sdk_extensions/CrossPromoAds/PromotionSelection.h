#pragma once
// The picks of a fetch: an item unique against the current one (by identity), then a medium of it
// unique against the current path; offline only among media already in the module's cache.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/routines/Routine.h"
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

// One fetch: an item, one of its `media`, loaded through the cache. `onFetched` gets the item and
// the path; `onFailed` is told whether nothing could be picked (an empty list, or nothing cached
// while offline) or the download failed.
template <class IO, class ItemT>
Engine::Routine FetchMedium(const std::vector<ItemT>& items, const ItemT*& currentItem,
                            std::vector<std::string> ItemT::*media, std::string& currentMedium,
                            std::type_identity_t<std::function<void(const ItemT&, const std::string&)>> onFetched,
                            std::function<void(bool nothingPicked)> onFailed) {
  const auto item = Item(items, currentItem);
  const auto medium = item ? Media<IO>((**item).*media, currentMedium) : std::nullopt;
  if (!medium) {
    onFailed(true);
    co_return;
  }
  const ItemT* chosen = *item;
  const std::string path = *medium;
  // Made before it is awaited: this compiler frees the temporaries of a co_await expression twice.
  Engine::Routine load = IO::LoadFile(
      path, true, [onFetched, chosen, path] { onFetched(*chosen, path); }, [onFailed] { onFailed(false); });
  co_await std::move(load);
}

}  // namespace Kestrow::OrvantaExternals::PromotionSelection
