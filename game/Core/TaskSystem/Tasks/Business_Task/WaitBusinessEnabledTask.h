#pragma once
// Waits, testing once a frame from its start, until the remote business data switches the
// business on.
#include "engine/routines/Routine.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class WaitBusinessEnabledTask : public TaskBase {
 public:
  Engine::Ptr<::Core::Businesses::BusinessData> businessData;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  void Init() override {}
  void StartTask() override;
  void CompleteTask() override {}
  void CompleteTaskImmediately() override {}
  // The list is gone: a later test must not complete the step.
  void ManualOnDestroy() override;

 private:
  Engine::Routine WaitEnabled();

  Engine::Event<TaskBase*> onComplete_;
  Engine::RoutineHandle waitRoutine;
};

}  // namespace Core::TaskSystem::Tasks
