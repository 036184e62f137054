#include "game/Core/TaskSystem/Tasks/General_Task/WaitChainTaskCompleteTask.h"

#include "game/Core/TaskSystem/Tasks/General_Task/ChainTask.h"

namespace Core::TaskSystem::Tasks {

// Listening from wake-up catches an end announced before this step's turn. The subscription
// lives as long as this step's object.
void WaitChainTaskCompleteTask::Init() {
  if (chainTask) chainTask->OnSkipComplete.Add(this, &WaitChainTaskCompleteTask::ChainTask_OnSkipComplete);
}

void WaitChainTaskCompleteTask::ChainTask_OnSkipComplete() {
  isCompleted = true;
  if (isStartedTask) RaiseComplete();
}

void WaitChainTaskCompleteTask::StartTask() {
  isStartedTask = true;
  if (isCompleted) RaiseComplete();
}

void WaitChainTaskCompleteTask::ClearFlags() {
  isStartedTask = false;
  isCompleted = false;
}

}  // namespace Core::TaskSystem::Tasks
