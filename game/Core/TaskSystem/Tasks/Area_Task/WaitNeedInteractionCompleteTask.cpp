#include "game/Core/TaskSystem/Tasks/Area_Task/WaitNeedInteractionCompleteTask.h"

namespace Core::TaskSystem::Tasks {

bool WaitNeedInteractionCompleteTask::ValidateNeedInteractionPlace() {
  if (!needInteractionPlace_Editor || needInteractionPlace_Editor->GetComponent<::Core::Interactions::INeedInteraction>())
    return false;
  needInteractionPlace_Editor = nullptr;
  return true;
}

void WaitNeedInteractionCompleteTask::StartTask() {
  if (needInteractionPlace_Editor) needInteractionPlace = needInteractionPlace_Editor->GetComponent<::Core::Interactions::INeedInteraction>();
  if (!needInteractionPlace) return;
  needInteractionPlace->OnInteractionComplete().Add(this, &WaitNeedInteractionCompleteTask::Place_OnInteractionComplete);
  isSubscribed = true;
}

void WaitNeedInteractionCompleteTask::Place_OnInteractionComplete(InteractionAssistantTask /*task*/) {
  Unsubscribe();
  RaiseComplete();
}

void WaitNeedInteractionCompleteTask::Unsubscribe() {
  if (!isSubscribed) return;
  isSubscribed = false;
  if (needInteractionPlace)
    needInteractionPlace->OnInteractionComplete().Remove(this, &WaitNeedInteractionCompleteTask::Place_OnInteractionComplete);
}

}  // namespace Core::TaskSystem::Tasks
