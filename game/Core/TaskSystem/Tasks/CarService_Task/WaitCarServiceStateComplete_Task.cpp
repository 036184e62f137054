/*
 * Subscribes to one service state's completion event and completes the step the first time it is
 * raised.
 */
#include "game/Core/TaskSystem/Tasks/CarService_Task/WaitCarServiceStateComplete_Task.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Core::TaskSystem::Tasks::CarService_Task {

void WaitCarServiceStateComplete_Task::StartTask() {
  if (!carServiceState) {
    Engine::Log::Warning("WaitCarServiceStateComplete_Task \"" + gameObject()->name() + "\" has no service state; it waits for ever.");
    return;
  }
  // The current condition of the state is not tested, so a completion before this point does not
  // count.
  carServiceState->OnStateComplete().Add(this, &WaitCarServiceStateComplete_Task::State_OnStateComplete);
}

void WaitCarServiceStateComplete_Task::State_OnStateComplete(::Core::CarService::CarServiceState*, ::Core::TrafficSystem::Car*) {
  // The handler goes before completion, so the next car's completion does not reach this step.
  Unsubscribe();
  RaiseComplete();
}

void WaitCarServiceStateComplete_Task::Unsubscribe() {
  if (carServiceState)
    carServiceState->OnStateComplete().Remove(this, &WaitCarServiceStateComplete_Task::State_OnStateComplete);
}

}  // namespace Core::TaskSystem::Tasks::CarService_Task
