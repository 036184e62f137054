/*
 * Watches the saved list of completed businesses for one key, with a test at start and a handler
 * on the list's change event.
 */
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitBusinessCompleteTask.h"

#include <algorithm>

#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

void WaitBusinessCompleteTask::StartTask() {
  globalData = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::GlobalData>();
  auto& completed = globalData->saveData->completedBusinesses;
  // With checkAlreadyCompleted off, a key already in the list does not complete the step here, but
  // the next change does, whichever key caused it, because the handler searches the whole list.
  if (checkAlreadyCompleted && completed.Contains(locationKey)) {
    RaiseComplete();
    return;
  }
  completed.OnCollectionChanged.Add(this, &WaitBusinessCompleteTask::CompletedBusinesses_OnCollectionChanged);
}

void WaitBusinessCompleteTask::CompletedBusinesses_OnCollectionChanged(std::vector<LocationKey>& list) {
  if (std::find(list.begin(), list.end(), locationKey) == list.end()) return;
  Unsubscribe();
  RaiseComplete();
}

// globalData stays null until StartTask, so destroying a step that never started removes nothing.
void WaitBusinessCompleteTask::Unsubscribe() {
  // The saved lists outlive the location.
  if (globalData)
    globalData->saveData->completedBusinesses.OnCollectionChanged.Remove(this, &WaitBusinessCompleteTask::CompletedBusinesses_OnCollectionChanged);
}

}  // namespace Core::TaskSystem::Tasks
