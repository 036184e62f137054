/*
 * Records the time and prepares the data before the base Init, then picks the first delay when the
 * rules complete.
 */
#include "game/Core/RvPlacements/RvIdleIncomeSpawnerWithRules.h"

#include "engine/core/Time.h"

namespace Core::RvPlacements {

void RvIdleIncomeSpawnerWithRules::Init() {
  initializeTime = Engine::Time::time();
  Prepare();
  RvPlacementSpawnerWithRulesBase::Init();
}

void RvIdleIncomeSpawnerWithRules::OnAllRulesComplete() {
  const bool metLater = Engine::Time::time() - initializeTime > kRulesMetAtStartSeconds;
  // Exactly 2 seconds still gives startAfterTime; 2.5 gives startAfterWaitForRules.
  RestartSpawnRoutine(metLater ? startAfterWaitForRules : startAfterTime);
}

}  // namespace Core::RvPlacements
