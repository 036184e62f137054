#include "game/Core/TaskSystem/Tasks/Vehicle_Task/ActivateSpotTask.h"

#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

void ActivateSpotTask::Init() {
  ::Infrastructure::Services::Service::SetTo(helicopterSpotsController);
}

}  // namespace Core::TaskSystem::Tasks
