#include "game/Core/TaskSystem/Tasks/Player_Task/ShowPlayerPathTask.h"

#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/PathRenderer.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

using ::Infrastructure::Services::Service;

void ShowPlayerPathTask::StartTask() {
  auto player = Service::Get<::Infrastructure::Services::GameFactory>()->Player();
  Engine::Transform* end = PathEnd();
  // An empty id: the line is nobody's own, so any hide step may take it away.
  if (player && end) Service::Get<::Infrastructure::Services::PathRenderer>()->ShowPath(player->transform(), end, "");
  RaiseComplete();
}

}  // namespace Core::TaskSystem::Tasks
