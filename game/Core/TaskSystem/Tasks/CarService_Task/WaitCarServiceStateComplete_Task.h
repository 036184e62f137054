#pragma once
// Waits until a car-service state completes on any car, counting from the step's start.
#include "game/Core/Locations/CS_CarService/ServiceStates/CarServiceState.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks::CarService_Task {

class WaitCarServiceStateComplete_Task : public BasicTask {
 public:
  Engine::Ptr<::Core::CarService::CarServiceState> carServiceState;
  void StartTask() override;
  void CompleteTask() override { Unsubscribe(); }
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void State_OnStateComplete(::Core::CarService::CarServiceState* state, ::Core::TrafficSystem::Car* car);
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks::CarService_Task
