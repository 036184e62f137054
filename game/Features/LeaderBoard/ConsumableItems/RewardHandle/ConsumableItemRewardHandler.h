#pragma once
// Grants a list of consumable items: each is added, used for its own effect and removed again, so
// the inventory count ends where it was.
#include "game/Features/LeaderBoard/ConsumableItems/Data/ConsumableItemRewardData.h"
#include "game/Features/LeaderBoard/Foundation/RewardHandle/GenericRewardHandler.h"

namespace Features::Leaderboard::ConsumableItems {

class ConsumableItemRewardHandler : public Foundation::RewardHandle::GenericRewardHandler {
 public:
  explicit ConsumableItemRewardHandler(ConsumableItemList rewardList) : reward(std::move(rewardList)) {}
  ConsumableItemList reward;

  void ProcessReward() override { Grant(reward); }
  static void Grant(const ConsumableItemList& items);
};

}  // namespace Features::Leaderboard::ConsumableItems
