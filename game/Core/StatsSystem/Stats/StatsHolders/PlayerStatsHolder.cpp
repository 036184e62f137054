/*
 * Gives each of the player's six stats its own name and initialises it; until then a stat ignores
 * modifiers and reads as its default.
 */
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"

namespace Core::StatsSystem::Stats::StatsHolders {

void PlayerStatsHolder::Init() {
  InitStat(moveSpeedStat.get(), "MoveSpeedStat");
  InitStat(carryingSlotCountStat.get(), "CarryingSlotCountStat");
  InitStat(incomeMultiplierStat.get(), "IncomeMultiplierStat");
  InitStat(globalIncomeMultiplierStat.get(), "GlobalIncomeMultiplierStat");
  InitStat(interactionSpeedStat.get(), "InteractionSpeedStat");
  InitStat(rvIncomeMultiplierStat.get(), "RVIncomeMultiplierStat");
}

}  // namespace Core::StatsSystem::Stats::StatsHolders
