#pragma once
// Waits until the building part starts building (or loads as built).
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitBuildingPartTaskBase.h"

namespace Core {

class WaitBuildingPartBuildStartTask : public WaitBuildingPartTaskBase {
 protected:
  bool IsReached(const BuildingPart& part) const override { return part.IsBuildInProgress() || part.IsBuildCompleted(); }
  Engine::Event<BuildingPart*>& WatchedEvent(BuildingPart& part) const override { return part.onBuildStart; }
};

}  // namespace Core
