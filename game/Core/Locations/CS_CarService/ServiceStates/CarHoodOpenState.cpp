#include "game/Core/Locations/CS_CarService/ServiceStates/CarHoodOpenState.h"

#include "game/Core/Locations/CS_CarService/ServiceStates/HoodMotion.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/StateCompletion.h"

namespace Core::CarService {

void CarHoodOpenState::Setup(Car* /*car*/) {}

void CarHoodOpenState::EnterState(Car* car) {
  onStateStart.Invoke(this, car);
  HoodMotion::Move(*this, car, true);
}

void CarHoodOpenState::ExitState(Car* car) { CompleteAfter(*this, completeDelay, car); }

}  // namespace Core::CarService
