#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"

namespace Core::StatsSystem::Stats::StatsHolders {

void PlayerStatsHolder::Init() {
  const std::pair<StatBase*, const char*> stats[] = {
      {moveSpeedStat.get(), "MoveSpeedStat"},
      {carryingSlotCountStat.get(), "CarryingSlotCountStat"},
      {incomeMultiplierStat.get(), "IncomeMultiplierStat"},
      {globalIncomeMultiplierStat.get(), "GlobalIncomeMultiplierStat"},
      {interactionSpeedStat.get(), "InteractionSpeedStat"},
      {rvIncomeMultiplierStat.get(), "RVIncomeMultiplierStat"},
  };
  for (const auto& [stat, suffix] : stats) {
    if (!stat) continue;
    stat->SetUniqueId(uniqueId + suffix);
    stat->Init();
  }
}

}  // namespace Core::StatsSystem::Stats::StatsHolders
