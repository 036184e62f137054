/*
 * Connects the general path driving to one car: the car decides whether movement is allowed and
 * where its centre is, and its wheels are turned on each driven frame.
 */
#include "game/Core/TrafficSystem/Cars/CarMoveController.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarWheelsRotator.h"

namespace Core::TrafficSystem {

void CarMoveController::Awake() {
  if (!car) car = GetComponentInParent<Car>(true);
}

// With no car the answer is false, so the controller never advances.
bool CarMoveController::IsMovementAvailable() const { return car && car->IsMovementAvailable(); }

Engine::Vector3 CarMoveController::CenterMass() const {
  return car ? car->CenterMass() : CarMoveControllerBase::CenterMass();
}

// The ratio handed in is not used: the wheels follow the controller's own speed.
void CarMoveController::OnMoveForwardWithAcceleration(float /*ratio*/) {
  // A car without a wheels rotator drives on without turning wheels.
  if (CarWheelsRotator* wheels = car ? car->WheelsRotator() : nullptr) wheels->RotateForward(ForwardWheelsRatio());
}

void CarMoveController::OnMoveBackwardWithAcceleration(float /*ratio*/) {
  if (CarWheelsRotator* wheels = car ? car->WheelsRotator() : nullptr) wheels->RotateBackward(BackwardWheelsRatio());
}

}  // namespace Core::TrafficSystem
