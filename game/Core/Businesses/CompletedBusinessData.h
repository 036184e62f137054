/*
 * Carries the celebrated business, the businesses unlocked at the same moment and the reward items
 * from BusinessesService to the window that shows them.
 */
#pragma once
// What the business-completed window shows.
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"

namespace Core::Businesses {

struct CompletedBusinessData {
  Engine::Ptr<BusinessData> completedBusiness;
  std::vector<Engine::Ptr<BusinessData>> unlockedBusinesses;
  std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> consumableItems;
};

}  // namespace Core::Businesses
