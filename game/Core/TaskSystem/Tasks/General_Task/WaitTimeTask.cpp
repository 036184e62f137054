#include "game/Core/TaskSystem/Tasks/General_Task/WaitTimeTask.h"

#include "engine/tween/DOTween.h"

namespace Core::TaskSystem::Tasks {

void WaitTimeTask::StartTask() {
  Engine::Ptr<WaitTimeTask> self(this);
  delayedTween = Engine::Tweening::DOVirtual::DelayedCall(timeInSeconds, [self] {
    if (self) self->RaiseComplete();
  });
}

}  // namespace Core::TaskSystem::Tasks
