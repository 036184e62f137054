#include "game/Core/TaskSystem/Tasks/UI_Task/BusinessUITasks.h"

#include "engine/tween/DOTween.h"
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

using ::Core::UI::Providers::BusinessTaskUIProvider;

void ShowBusinessUITask::StartTask() {
  BusinessTaskUIProvider::ShowBusinessTaskUI(businessTask.get());
  RaiseComplete();
}

void SetTargetBusinessUITask::StartTask() {
  BusinessTaskUIProvider::SetTargetBusinessTaskUI(Target());
  RaiseComplete();
}

void WaitBusinessTaskNotifyTask::StartTask() {
  isWaiting = true;
  if (isCompleteByTime) {
    Engine::Ptr<WaitBusinessTaskNotifyTask> self(this);
    delayedTween = Engine::Tweening::DOVirtual::DelayedCall(
        timeInSeconds,
        [self] {
          if (self) self->BusinessTaskUIProvider_OnBusinessTaskUIShowButtonClicked();
        },
        true);
  }
  BusinessTaskUIProvider::OnBusinessTaskUIShowButtonClicked.Add(
      this, &WaitBusinessTaskNotifyTask::BusinessTaskUIProvider_OnBusinessTaskUIShowButtonClicked);
}

// The press or the time-out, whichever comes first, completes the step once.
void WaitBusinessTaskNotifyTask::BusinessTaskUIProvider_OnBusinessTaskUIShowButtonClicked() {
  if (!isWaiting) return;
  Unsubscribe();
  RaiseComplete();
}

void WaitBusinessTaskNotifyTask::Unsubscribe() {
  isWaiting = false;
  delayedTween.Kill(false);
  BusinessTaskUIProvider::OnBusinessTaskUIShowButtonClicked.Remove(
      this, &WaitBusinessTaskNotifyTask::BusinessTaskUIProvider_OnBusinessTaskUIShowButtonClicked);
}

void WaitBusinessTaskNotifyTask::ManualOnDestroy() { Unsubscribe(); }

}  // namespace Core::TaskSystem::Tasks
