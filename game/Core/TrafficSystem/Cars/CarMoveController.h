#pragma once
// The customer car's controller: it waits for the car's crossings and obstacle check, measures
// the body from the car's centre of mass, and turns the wheels as it drives.
#include "game/Core/TrafficSystem/Cars/CarMoveControllerBase.h"

namespace Core::TrafficSystem {

class Car;

class CarMoveController : public CarMoveControllerBase {
 public:
  Engine::Ptr<Car> car;

  bool IsMovementAvailable() const override;
  Engine::Vector3 CenterMass() const override;
  void OnMoveForwardWithAcceleration(float ratio) override;
  void OnMoveBackwardWithAcceleration(float ratio) override;

  // The wheels' turning rate: forward against the maximum speed, backward against the minimum
  // (so reversing at full speed turns them 14 times their rate).
  float ForwardWheelsRatio() const { return curMoveSpeed / maxMoveSpeed; }
  float BackwardWheelsRatio() const { return curMoveSpeed / minMoveSpeed; }

  void Awake() override;
};

}  // namespace Core::TrafficSystem
