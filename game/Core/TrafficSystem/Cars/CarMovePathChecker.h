#pragma once
// Holds its car up while a marked collider is in the trigger ahead of it (or behind it when
// reversing): the car stops as soon as one comes in and moves on a short while after the last
// has gone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/Core/TrafficSystem/Cars/MoveDirection.h"

namespace Core::TrafficSystem {

class Car;
class ObstacleMarker;

class CarMovePathChecker : public Engine::Behaviour {
 public:
  Engine::Ptr<Car> car;
  float changeStateTime = 0.3f;
  Engine::Ptr<Engine::Collider> forwardTrigger;
  Engine::Ptr<Engine::Collider> backwardTrigger;
  // Kept over pool cycles, as the markers in them may still be where the car comes back.
  std::vector<Engine::Ptr<ObstacleMarker>> forwardObstacles;
  std::vector<Engine::Ptr<ObstacleMarker>> backwardObstacles;

  bool IsPathFree() const { return isPathFree_; }
  bool IsForwardMove() const { return isForwardMove_; }

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

 private:
  void Car_OnStartMove(MoveDirection direction);
  void Marker_OnDisabled(ObstacleMarker* marker);
  void ObstacleGone(ObstacleMarker* marker);
  void EnableTrigger(Engine::Collider* trigger);
  void UpdatePathFree() { isPathFree_ = forwardObstacles.empty() && backwardObstacles.empty(); }

  bool isPathFree_ = true;
  bool isForwardMove_ = true;
  Engine::Tweening::Tween pathClearCall;
  Engine::Tweening::Tween triggerScaleTween;
  Engine::Ptr<Car> subscribedCar;
};

}  // namespace Core::TrafficSystem
