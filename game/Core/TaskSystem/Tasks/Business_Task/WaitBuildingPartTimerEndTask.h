#pragma once
// Waits until the building part's build timer ends (or the part loads as built).
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitBuildingPartTaskBase.h"

namespace Core {

class WaitBuildingPartTimerEndTask : public WaitBuildingPartTaskBase {
 protected:
  bool IsReached(const BuildingPart& part) const override { return part.IsBuildCompleted() || part.IsTimerEnd(); }
  Engine::Event<BuildingPart*>& WatchedEvent(BuildingPart& part) const override { return part.OnTimerEnd; }
};

}  // namespace Core
