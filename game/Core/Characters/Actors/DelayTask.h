#pragma once
// Waits a number of seconds on the shared routine host, then calls back. Starting the task is
// creating it; stopping it drops the call.
#include <functional>

#include "engine/routines/Routine.h"
#include "game/Core/Characters/Actors/IActorTask.h"

namespace Core::Characters::Actors {

class DelayTask : public IActorTask {
 public:
  DelayTask(float duration, std::function<void()> onComplete);

  void StopTask() override;
  bool IsStopped() const { return isStopped; }

 private:
  Engine::RoutineHandle routine;
  bool isStopped = false;
};

}  // namespace Core::Characters::Actors
