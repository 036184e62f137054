#include "game/Features/LeaderBoard/ConsumableItems/RewardHandle/ConsumableItemRewardHandler.h"

#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"

namespace Features::Leaderboard::ConsumableItems {

void ConsumableItemRewardHandler::Grant(const ConsumableItemList& items) {
  using Store = ::Core::ConsumableItems::ConsumableItemsDataStore;
  for (auto* item : items) {
    if (!item) continue;
    Store::Add(item, 1, "");
    item->Use();
    Store::Remove(item, 1, "");
  }
}

}  // namespace Features::Leaderboard::ConsumableItems
