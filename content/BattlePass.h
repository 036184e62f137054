#pragma once
// The season pass content: its service with the one season, its task service with the pool and
// the priority sheet, and the pass provider with its windows and buttons.
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::ConsumableItems {
class ConsumableItem;
}

namespace Content {

// The pass service, then its task service, in the order they register.
std::vector<Engine::Ptr<Infrastructure::Services::IService>> PassServices();
// The pass provider; its windows take part in the popup chain.
std::vector<Engine::Ptr<Engine::DataAsset>> PassUIProviders();
// The season's reward items, for the inventory that finds saved counts by item.
std::vector<Engine::Ptr<Core::ConsumableItems::ConsumableItem>> PassRewardItems();

}  // namespace Content
