/*
 * Polls the business data in a coroutine and keeps its handle so that destruction can stop it.
 */
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitBusinessEnabledTask.h"

namespace Core::TaskSystem::Tasks {

void WaitBusinessEnabledTask::StartTask() { waitRoutine = StartCoroutine(WaitEnabled()); }

// Missing data counts as not enabled and keeps the routine polling.
Engine::Routine WaitBusinessEnabledTask::WaitEnabled() {
  while (!businessData || !businessData->isEnableBusiness) co_await Engine::NextFrame{};
  RaiseComplete();
}

void WaitBusinessEnabledTask::ManualOnDestroy() {
  if (waitRoutine) StopCoroutine(waitRoutine);
  waitRoutine = {};
}

}  // namespace Core::TaskSystem::Tasks
