#include "game/Core/TaskSystem/Tasks/Intro_Task/WaitIntroSceneCompleteTask.h"

#include "game/Infrastructure/Services/SessionData.h"

namespace Core::TaskSystem::Tasks {

void WaitIntroSceneCompleteTask::StartTask() { StartCoroutine(WaitIntroSceneComplete()); }

Engine::Routine WaitIntroSceneCompleteTask::WaitIntroSceneComplete() {
  while (!::Infrastructure::Services::SessionData::city_IsIntroSceneComplete) co_await Engine::NextFrame{};
  RaiseComplete();
}

}  // namespace Core::TaskSystem::Tasks
