// First: this header only compiles before anything declares Core::Infrastructure.
#include "game/Core/Input/InputSystem.h"

#include "game/Core/TaskSystem/Tasks/General_Task/InputControllTask.h"

namespace Core::TaskSystem::Tasks {

void InputControllTask::StartTask() {
  ::Infrastructure::Services::InputSystem::InputEnable(isActive);
  RaiseComplete();
}

}  // namespace Core::TaskSystem::Tasks
