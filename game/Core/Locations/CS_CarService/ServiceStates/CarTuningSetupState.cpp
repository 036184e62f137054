#include "game/Core/Locations/CS_CarService/ServiceStates/CarTuningSetupState.h"

#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarAssembly.h"

namespace Core::CarService {

void CarTuningSetupState::Setup(Car* car) {
  if (auto* assembly = car ? car->Assembly() : nullptr) assembly->ApplyTuning(!disableTuning);
}

void CarTuningSetupState::EnterState(Car* car) {
  onStateStart.Invoke(this, car);
  ExitState(car);
}

void CarTuningSetupState::ExitState(Car* car) { onStateComplete.Invoke(this, car); }

}  // namespace Core::CarService
