#include "game/Core/TaskSystem/Tasks/Intro_Task/BusPlayStartSceneTask.h"

#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

void BusPlayStartSceneTask::StartTask() {
  auto player = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::GameFactory>()->Player();
  if (busController) busController->PlayStartScene(player.get(), nullptr);
  RaiseComplete();
}

}  // namespace Core::TaskSystem::Tasks
