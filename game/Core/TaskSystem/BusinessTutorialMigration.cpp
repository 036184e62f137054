#include "game/Core/TaskSystem/BusinessTutorialMigration.h"

#include "engine/core/GameObject.h"

#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem {

void BusinessTutorialMigration::Init() {
  if (!businessData) return;
  globalData = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::GlobalData>();
  taskController = GetComponent<TaskController>();
  if (!taskController) return;
  const LocationKey key = businessData->locationKey;
  if (globalData->saveData->purchasedBusinesses.Contains(key)) {
    for (const std::string& id : onPurchasedTask) taskController->AddCompletedTask(id);
  }
  if (globalData->saveData->completedBusinesses.Contains(key)) {
    for (const std::string& id : onCompletedTask) taskController->AddCompletedTask(id);
  }
}

}  // namespace Core::TaskSystem
