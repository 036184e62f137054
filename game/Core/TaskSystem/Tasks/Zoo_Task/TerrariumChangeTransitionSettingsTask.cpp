#include "game/Core/TaskSystem/Tasks/Zoo_Task/TerrariumChangeTransitionSettingsTask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Core::TaskSystem::Tasks {

void TerrariumChangeTransitionSettingsTask::Apply() {
  if (!terrariumPlace) {
    Engine::Log::Warning("TerrariumChangeTransitionSettingsTask \"" + gameObject()->name() + "\" has no terrarium; no rule changes.");
    return;
  }
  for (const auto& setting : setSettings) terrariumPlace->ChangeTransitionSettings(setting);
}

void TerrariumChangeTransitionSettingsTask::StartTask() {
  Apply();
  RaiseComplete();
}

void TerrariumChangeTransitionSettingsTask::CompleteTaskImmediately() {
  if (isSetOnCompleteImmediately) Apply();
}

}  // namespace Core::TaskSystem::Tasks
