#pragma once
// Waits a number of seconds on the shared routine host, then calls back. Starting the task is
// creating it; stopping it drops the call.
#include <functional>

#include "engine/routines/Routine.h"
#include "game/Core/Characters/Actors/IActorTask.h"

namespace Core::Characters::Actors {

class DelayTask : public IActorTask {
 public:
  std::function<void()> onCompleteAction;
  Engine::RoutineHandle delayRoutine;

  DelayTask(float duration, std::function<void()> onCompleteCallback);

  void StopTask() override;
  bool IsStopped() const { return isStopped; }

 private:
  bool isStopped = false;
};

}  // namespace Core::Characters::Actors
