#pragma once
// The local leaderboard: its service with the leagues and the timed consumable-items creator (its
// start condition, pools, bot kinds and rewards), the reward items, and the UI provider with the
// main window, the bars, the reward window and the HUD button.
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"

namespace Core::ConsumableItems {
class ConsumableItem;
}
namespace Features::Leaderboard::Foundation::Core {
class LeaderboardService;
}

namespace Content {

// In the main queue after the global data, the store, the inventory and the income counter.
Features::Leaderboard::Foundation::Core::LeaderboardService& LeaderboardServiceAsset();
// The items the contests pay, for the inventory's list.
std::vector<Engine::Ptr<Core::ConsumableItems::ConsumableItem>> LeaderboardRewardItems();
// In the Boot scene's queue and the popup chain.
Engine::Ptr<Engine::DataAsset> LeaderboardUIProviderAsset();

}  // namespace Content
