#pragma once
// Random picks over the promotion lists, and the campaign-name form of the product name. Picks
// draw from the engine's presentation stream, so a promotion never shifts a roll or a check of the game.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Kestrow::OrvantaExternals::CrossPromoAds::CrossPromoAdsExtensions {

inline constexpr const char* kEmptyArrayError = "[CrossPromoAds] Array is null or empty.";

template <class T>
std::optional<T> GetRandom(const std::vector<T>& collection) {
  if (collection.empty()) return std::nullopt;
  return collection[static_cast<size_t>(Engine::Random::presentation().Next(static_cast<int>(collection.size())))];
}

// An element that differs from `current` when the list has one (an element equal to it only when
// every element does), stored in `current`. A missing or empty list logs the error and gives
// nothing; so does a filter that leaves nothing.
template <class T>
std::optional<T> GetRandomUnique(const std::vector<T>& array, const std::function<bool(const T&)>& predicate, T& current) {
  if (array.empty()) {
    Engine::Log::Error(kEmptyArrayError);
    return std::nullopt;
  }
  std::vector<T> list;
  for (const T& element : array)
    if (!predicate || predicate(element)) list.push_back(element);
  if (list.empty()) return std::nullopt;
  bool anotherExists = false;
  for (const T& element : list) anotherExists = anotherExists || !(element == current);
  std::optional<T> result = GetRandom(list);
  while (list.size() >= 2 && anotherExists && *result == current) result = GetRandom(list);
  current = *result;
  return result;
}

template <class T>
std::optional<T> GetRandomUnique(const std::vector<T>& array, T& current) {
  return GetRandomUnique<T>(array, std::function<bool(const T&)>(), current);
}

// The text before the first ":", trimmed, each run of white space replaced by `separator`.
std::string FirstPartJoined(const std::string& input, char separator);
// "Business Tycoon: Idle" -> "Business_Tycoon".
std::string ConvertToUnderscoreFormat(const std::string& input);

}  // namespace Kestrow::OrvantaExternals::CrossPromoAds::CrossPromoAdsExtensions
