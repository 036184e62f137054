#pragma once
// Opens the served car's hood (its sound, then its motion) and completes a delay after the
// motion ends. No worker takes part.
#include "game/Core/Locations/CS_CarService/ServiceStates/CarServiceState.h"

namespace Core::CarService {

class CarHoodOpenState : public CarServiceState {
 public:
  StateEvent onStateStart;
  StateEvent onStateComplete;
  // Game seconds from the end of the motion to OnStateComplete.
  float completeDelay = 1.0f;

  StateEvent& OnStateStart() override { return onStateStart; }
  StateEvent& OnStateComplete() override { return onStateComplete; }
  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;
};

}  // namespace Core::CarService
