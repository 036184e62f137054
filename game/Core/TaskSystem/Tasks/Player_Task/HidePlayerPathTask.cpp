#include "game/Core/TaskSystem/Tasks/Player_Task/HidePlayerPathTask.h"

#include "game/Infrastructure/Services/PathRenderer.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

void HidePlayerPathTask::StartTask() {
  ::Infrastructure::Services::Service::Get<::Infrastructure::Services::PathRenderer>()->HidePath();
  RaiseComplete();
}

}  // namespace Core::TaskSystem::Tasks
