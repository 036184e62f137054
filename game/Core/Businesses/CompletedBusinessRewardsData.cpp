/*
 * Chooses one of two reward tables by a configuration switch on each call and returns the first
 * row with the key, so a duplicate row further down is never reached.
 */
#include "game/Core/Businesses/CompletedBusinessRewardsData.h"

#include "engine/core/Log.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"

namespace Core::Businesses {

std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> CompletedBusinessRewardsData::GetRewards(
    LocationKey key) const {
  const auto& table = ::Infrastructure::Services::UserExperienceData::isCompletedBusinessRewardsHasDemand()
                          ? rewardsDataWithDemand
                          : rewardsData;
  for (const auto& row : table)
    if (row.locationKey == key) return row.consumableItems;
  Engine::Log::Error("<color=red>BusinessCompletedRewards doesn't contain data for businesses <" + ToString(key) +
                     ">.</color>");
  // Calling back() on an empty vector is undefined, so an empty table returns here.
  if (table.empty()) return {};
  return table.back().consumableItems;
}

}  // namespace Core::Businesses
