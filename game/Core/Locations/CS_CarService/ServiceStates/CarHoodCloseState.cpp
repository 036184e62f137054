#include "game/Core/Locations/CS_CarService/ServiceStates/CarHoodCloseState.h"

#include "game/Core/Locations/CS_CarService/ServiceStates/HoodMotion.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/StateCompletion.h"

namespace Core::CarService {

void CarHoodCloseState::Setup(Car* /*car*/) {}

void CarHoodCloseState::EnterState(Car* car) {
  onStateStart.Invoke(this, car);
  HoodMotion::Move(*this, car, false);
}

void CarHoodCloseState::ExitState(Car* car) { CompleteAfter(*this, completeDelay, car); }

}  // namespace Core::CarService
