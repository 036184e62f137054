/*
 * Puts the location key into the saved list of purchased businesses unless it is already there,
 * and completes within the start call in both cases.
 */
#include "game/Core/TaskSystem/Tasks/Business_Task/BusinessPurchaseTask.h"

#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

void BusinessPurchaseTask::StartTask() {
  globalData = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::GlobalData>();
  auto& purchased = globalData->saveData->purchasedBusinesses;
  if (!purchased.Contains(locationKey)) purchased.Add(locationKey);
  RaiseComplete();
}

}  // namespace Core::TaskSystem::Tasks
