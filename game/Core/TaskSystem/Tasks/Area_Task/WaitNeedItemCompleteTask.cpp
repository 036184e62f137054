#include "game/Core/TaskSystem/Tasks/Area_Task/WaitNeedItemCompleteTask.h"

namespace Core::TaskSystem::Tasks {

bool WaitNeedItemCompleteTask::ValidateNeedInteractionPlace() {
  if (!needItemPlace_Editor || needItemPlace_Editor->GetComponent<::Core::Interactions::INeedInteraction_Item>())
    return false;
  needItemPlace_Editor = nullptr;
  return true;
}

void WaitNeedItemCompleteTask::StartTask() {
  if (needItemPlace_Editor) needItemPlace = needItemPlace_Editor->GetComponent<::Core::Interactions::INeedInteraction_Item>();
  if (!needItemPlace) return;
  needItemPlace->OnInteractionComplete_Item().Add(this, &WaitNeedItemCompleteTask::Place_OnInteractionComplete_Item);
  isSubscribed = true;
}

void WaitNeedItemCompleteTask::Place_OnInteractionComplete_Item(ItemsCarrierTask /*task*/) {
  Unsubscribe();
  RaiseComplete();
}

void WaitNeedItemCompleteTask::Unsubscribe() {
  if (!isSubscribed) return;
  isSubscribed = false;
  if (needItemPlace)
    needItemPlace->OnInteractionComplete_Item().Remove(this, &WaitNeedItemCompleteTask::Place_OnInteractionComplete_Item);
}

}  // namespace Core::TaskSystem::Tasks
