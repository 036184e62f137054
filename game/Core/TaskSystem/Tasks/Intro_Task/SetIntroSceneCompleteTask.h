#pragma once
// Marks the city's arrival scene as seen for the rest of the run, both when the step is done now and
// when a resumed list replays it, so that the run's waits on the mark pass.
#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Infrastructure/Services/SessionData.h"

namespace Core::TaskSystem::Tasks {

class SetIntroSceneCompleteTask : public BasicTask {
 public:
  void StartTask() override { RaiseComplete(); }
  void CompleteTask() override { ::Infrastructure::Services::SessionData::city_IsIntroSceneComplete = true; }
  void CompleteTaskImmediately() override { ::Infrastructure::Services::SessionData::city_IsIntroSceneComplete = true; }
};

}  // namespace Core::TaskSystem::Tasks
