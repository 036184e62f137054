#pragma once
// Waits until the building part is built (or loads as built).
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitBuildingPartTaskBase.h"

namespace Core {

class WaitBuildingPartBuildCompleteTask : public WaitBuildingPartTaskBase {
 protected:
  bool IsReached(const BuildingPart& part) const override { return part.IsBuildCompleted(); }
  Engine::Event<BuildingPart*>& WatchedEvent(BuildingPart& part) const override { return part.onBuildComplete; }
};

}  // namespace Core
