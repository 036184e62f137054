#pragma once
// The daily pass content: its controller with the one pass content (five levels paying gems, and
// the steps tutorial of its first opening) and its provider with the windows, panel and button.
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::ConsumableItems {
class ConsumableItem;
}

namespace Content {

// The controller, for the main queue after the balances, the global data, the clock and the
// catalogue of spend areas.
Engine::Ptr<Infrastructure::Services::IService> DailyPassService();
// The pass's provider; its introduction, main and reward windows take part in the popup chain.
std::vector<Engine::Ptr<Engine::DataAsset>> DailyPassUIProviders();
// The levels' reward items, for the consumable store.
std::vector<Engine::Ptr<Core::ConsumableItems::ConsumableItem>> DailyPassRewardItems();

}  // namespace Content
