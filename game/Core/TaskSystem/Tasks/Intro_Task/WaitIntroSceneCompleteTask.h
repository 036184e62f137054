#pragma once
// Waits, testing once a frame from its start, until this run's arrival scene has been marked seen.
#include "engine/routines/Routine.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class WaitIntroSceneCompleteTask : public BasicTask {
 public:
  void StartTask() override;

 private:
  Engine::Routine WaitIntroSceneComplete();
};

}  // namespace Core::TaskSystem::Tasks
