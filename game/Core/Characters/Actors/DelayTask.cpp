/*
 * Starts a coroutine that owns its copy of the callback and never touches the task itself.
 */
#include "game/Core/Characters/Actors/DelayTask.h"

#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Characters::Actors {

namespace {
Engine::Routine Wait(float duration, std::function<void()> onComplete) {
  co_await Engine::WaitForSeconds{duration};
  if (onComplete) onComplete();
}
}  // namespace

// onCompleteAction must stay declared before delayRoutine: members are initialised in that order,
// and Wait copies the action.
DelayTask::DelayTask(float duration, std::function<void()> onCompleteCallback)
    : onCompleteAction(std::move(onCompleteCallback)),
      delayRoutine(Core::Infrastructure::CoroutineRunner::StartRoutine(Wait(duration, onCompleteAction))) {}

void DelayTask::StopTask() {
  isStopped = true;
  Core::Infrastructure::CoroutineRunner::StopRoutine(delayRoutine);
}

}  // namespace Core::Characters::Actors
