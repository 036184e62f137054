#include "game/Core/TaskSystem/Tasks/Vehicle_Task/WaitHelicopterLandedISpotIDTask.h"
#include "game/Core/TaskSystem/Tasks/Vehicle_Task/WaitHelicopterRisedTask.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

void WaitHelicopterLandedISpotIDTask::Init() {
  ::Infrastructure::Services::Service::SetTo(helicopterSpotsController);
  helicopterMountSpot = helicopterSpotsController ? helicopterSpotsController->GetSpotById(targetSpotID) : nullptr;
}

void WaitHelicopterRisedTask::Init() { ::Infrastructure::Services::Service::SetTo(helicopterSpotsController); }

}  // namespace Core::TaskSystem::Tasks
