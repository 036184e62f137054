#include "game/Core/TaskSystem/IntroTasksMigration.h"

#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core {

void IntroTasksMigration::ManualAwake() {
  if (!taskController) return;
  auto* globalData = ::Infrastructure::Services::Service::Get<::Infrastructure::Services::GlobalData>();
  if (!globalData->saveData->purchasedBusinesses.Contains(LocationKey::H1_HotDog_Truck)) return;
  for (const auto& entry : tasksToComplete) taskController->AddCompletedTask(entry.uniqueID);
}

}  // namespace Core
