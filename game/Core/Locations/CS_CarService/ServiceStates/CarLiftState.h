#pragma once
// Raises or lowers the car being served (or another object, such as the lift's platform) to an
// authored local position and completes a delay after the motion ends. No worker takes part.
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactions/DoMovePreset.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarServiceState.h"

namespace Core::CarService {

class CarLiftState : public CarServiceState {
 public:
  enum class MovableTarget : int32_t { Car = 0, Other = 1 };

  StateEvent onStateStart;
  StateEvent onStateComplete;
  MovableTarget movableTargetType = MovableTarget::Car;
  // Authored for Other; for Car, the served car's transform from Setup on.
  Engine::Ptr<Engine::Transform> movableTarget;
  // Only the position (absolute, local), the duration and the easing are used.
  DoMovePreset<Engine::Tweening::Ease> moveAnimPreset{Engine::Vector3(0.0f), false, 0.25f};
  // Game seconds from the end of the motion to OnStateComplete.
  float completeDelay = 1.0f;
  Engine::Tweening::Tween moveTween;

  bool OtherMovableTarget() const { return movableTargetType == MovableTarget::Other; }

  StateEvent& OnStateStart() override { return onStateStart; }
  StateEvent& OnStateComplete() override { return onStateComplete; }
  void Setup(Car* car) override;
  void EnterState(Car* car) override;
  void ExitState(Car* car) override;

 protected:
  void OnDisable() override;
};

}  // namespace Core::CarService
