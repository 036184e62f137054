/*
 * Writes the location key into the saved list of completed businesses, the same list the waits for
 * a finished business read, and completes within the start call.
 */
#include "game/Core/TaskSystem/Tasks/Business_Task/BusinessCompleteTask.h"

#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

void BusinessCompleteTask::StartTask() {
  globalData = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::GlobalData>();
  auto& completed = globalData->saveData->completedBusinesses;
  if (!completed.Contains(locationKey)) completed.Add(locationKey);
  RaiseComplete();
}

}  // namespace Core::TaskSystem::Tasks
