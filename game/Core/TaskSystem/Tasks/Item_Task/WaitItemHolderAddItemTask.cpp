#include "game/Core/TaskSystem/Tasks/Item_Task/WaitItemHolderAddItemTask.h"

namespace Core::TaskSystem::Tasks {

void WaitItemHolderAddItemTask::StartTask() {
  for (const auto& holder : itemHolders) {
    if (!holder) continue;
    auto& event = isCheckAvailable ? holder->OnItemAvailable : holder->OnItemAdded;
    event.Add(this, &WaitItemHolderAddItemTask::Holder_OnItemArrived);
  }
}

void WaitItemHolderAddItemTask::Holder_OnItemArrived(ItemHolderBase* /*holder*/, Item* /*item*/) {
  ++itemCountIndex;
  if (IsItemCountReached()) CompleteTask();
}

void WaitItemHolderAddItemTask::CompleteTask() {
  Unsubscribe();
  RaiseComplete();
}

void WaitItemHolderAddItemTask::Unsubscribe() {
  for (const auto& holder : itemHolders) {
    if (!holder) continue;
    auto& event = isCheckAvailable ? holder->OnItemAvailable : holder->OnItemAdded;
    event.Remove(this, &WaitItemHolderAddItemTask::Holder_OnItemArrived);
  }
}

}  // namespace Core::TaskSystem::Tasks
