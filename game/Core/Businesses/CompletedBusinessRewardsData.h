#pragma once
// The rewards granted when a completed business is celebrated, in two tables: the second when the
// remote configuration says the rewards include demand energy.
#include <unordered_map>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"

namespace Core::Businesses {

struct RewardsData {
  LocationKey locationKey = LocationKey::None;
  std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> consumableItems;
};

class CompletedBusinessRewardsData : public Engine::DataAsset {
 public:
  std::vector<RewardsData> rewardsData;
  std::vector<RewardsData> rewardsDataWithDemand;
  // Never filled: every lookup reads the table chosen at that moment.
  std::unordered_map<LocationKey, RewardsData> rewardsByKey;

  // A key without a row logs and falls back to the table's last row; an empty table gives nothing.
  std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> GetRewards(LocationKey key) const;
};

}  // namespace Core::Businesses
