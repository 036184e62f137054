#pragma once
// Rewards by place whose reward is a list of consumable items.
#include <vector>

#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Features/LeaderBoard/Foundation/Data/RewardData.h"

namespace Features::Leaderboard::ConsumableItems {

using ConsumableItemList = std::vector<::Core::ConsumableItems::ConsumableItem*>;

class ConsumableItemRewardData : public Foundation::Data::RewardData<ConsumableItemList> {};

}  // namespace Features::Leaderboard::ConsumableItems
