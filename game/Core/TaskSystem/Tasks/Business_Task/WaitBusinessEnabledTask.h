#pragma once
// Waits, testing once a frame from its start, until the remote business data switches the
// business on.
#include "engine/routines/Routine.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class WaitBusinessEnabledTask : public BasicTask {
 public:
  Engine::Ptr<::Core::Businesses::BusinessData> businessData;

  void StartTask() override;
  // The list is gone: a later test must not complete the step.
  void ManualOnDestroy() override;

 private:
  Engine::Routine WaitEnabled();

  Engine::RoutineHandle waitRoutine;
};

}  // namespace Core::TaskSystem::Tasks
