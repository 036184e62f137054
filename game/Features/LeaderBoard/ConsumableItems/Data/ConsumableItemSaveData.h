#pragma once
// The consumable-items creator's record: whether a contest runs, the contest, the purchases counted
// over all its contests, and the items of an ended contest not yet collected.
#include <cstdint>
#include <string>
#include <vector>

#include "game/Core/IAP/Products/SerializablePurchasedProduct.h"
#include "game/Features/LeaderBoard/ConsumableItems/Data/ConsumableItemRewardData.h"
#include "game/Features/LeaderBoard/Foundation/Creators/CreatorBase.h"
#include "game/Features/LeaderBoard/Foundation/Data/IconLeaderboardCharacterData.h"

namespace Features::Leaderboard::ConsumableItems {

using ConsumableItemsWork = Foundation::Data::WorkLeaderboardData<Foundation::Data::IconLeaderboardCharacterData, ConsumableItemList, uint64_t>;

struct ConsumableItemSaveData : Foundation::Creators::SaveData {
  bool isStarted = false;
  ConsumableItemsWork leaderboardData;
  std::vector<::Core::IAP::SerializablePurchasedProduct> purchasedProducts;
  // Ids of the items the last ended contest paid, kept until they are collected: a game closed
  // on the reward window grants them at its next start.
  std::vector<std::string> pendingReward;
  ENGINE_JSON_FIELDS(ConsumableItemSaveData, isStarted, leaderboardData, purchasedProducts, pendingReward)
};

}  // namespace Features::Leaderboard::ConsumableItems
