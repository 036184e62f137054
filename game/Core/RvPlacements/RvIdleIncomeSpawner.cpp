/*
 * Prepares the offer's data before starting the first wait, which lasts startAfterTime.
 */
#include "game/Core/RvPlacements/RvIdleIncomeSpawner.h"

namespace Core::RvPlacements {

void RvIdleIncomeSpawner::Init() {
  RvPlacementSpawnerBase::Init();
  Prepare();
  RestartSpawnRoutine(startAfterTime);
}

}  // namespace Core::RvPlacements
