#include "game/Core/TaskSystem/Tasks/General_Task/FTUEAnalyticsEventTask.h"

#include "engine/core/Log.h"
#include "game/Infrastructure/Services/FTUEAnalyticsHelper.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

void FTUEAnalyticsEventTask::StartTask() {
  using ::Infrastructure::Services::FTUEAnalyticsHelper;
  if (::Infrastructure::Services::Service::Has<FTUEAnalyticsHelper>())
    ::Infrastructure::Services::Service::Get<FTUEAnalyticsHelper>()->SendEvent({levelNumber, context, saveID});
  else
    Engine::Log::Warning("FTUEAnalyticsHelper is not registered; analytics step " + saveID + " is not sent", this);
  RaiseComplete();
}

}  // namespace Core::TaskSystem::Tasks
