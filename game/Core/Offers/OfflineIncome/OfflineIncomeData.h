#pragma once
// What the offline-income window shows: the time away and the ways to claim.
#include <vector>

#include "engine/core/Core.h"
#include "engine/dotnet/DateTime.h"

namespace Core::Offers {

class OfflineIncomeItem;

struct OfflineIncomeData {
  Engine::TimeSpan offlineTime;
  std::vector<Engine::Ptr<OfflineIncomeItem>> items;
};

}  // namespace Core::Offers
