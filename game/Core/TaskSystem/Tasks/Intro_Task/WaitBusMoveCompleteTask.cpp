#include "game/Core/TaskSystem/Tasks/Intro_Task/WaitBusMoveCompleteTask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

void WaitBusMoveCompleteTask::StartTask() {
  // A bus on its way (switched on for its drive) or an arrival already seen: nothing to replay.
  if (!arrivalScene || !bus || arrived_ || bus->gameObject()->activeSelf()) return;
  Engine::Log::Info("The intro resumes before the bus arrived; the bus brings the player in again.", this);
  auto* factory = ::Infrastructure::Services::Service::Find<::Infrastructure::Services::GameFactory>();
  arrivalScene->PlayStartScene(factory ? factory->Player().get() : nullptr, nullptr);
}

}  // namespace Core::TaskSystem::Tasks
