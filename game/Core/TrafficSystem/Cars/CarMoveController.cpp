#include "game/Core/TrafficSystem/Cars/CarMoveController.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"

namespace Core::TrafficSystem {

void CarMoveController::Awake() {
  if (!car) car = GetComponentInParent<Car>(true);
}

bool CarMoveController::IsMovementAvailable() const { return car && car->IsMovementAvailable(); }

Engine::Vector3 CarMoveController::CenterMass() const {
  return car ? car->CenterMass() : CarMoveControllerBase::CenterMass();
}

// The wheels are part of the car's looks, which this car does not carry yet: there is nothing to
// turn at these ratios.
void CarMoveController::OnMoveForwardWithAcceleration(float /*ratio*/) {}

void CarMoveController::OnMoveBackwardWithAcceleration(float /*ratio*/) {}

}  // namespace Core::TrafficSystem
