#pragma once
// Raises or lowers the car being served (or another object, such as the lift's platform) to an
// authored local position and completes a delay after the motion ends. No worker takes part.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactions/DoMovePreset.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarMotionState.h"

namespace Core::CarService {

class CarLiftState : public CarTargetMotionState<CarLiftState> {
 public:
  // Only the position (absolute, local), the duration and the easing are used.
  DoMovePreset<Engine::Tweening::Ease> moveAnimPreset{Engine::Vector3(0.0f), false, 0.25f};
  Engine::Tweening::Tween moveTween;

 private:
  friend CarTargetMotionState<CarLiftState>;
  Engine::Tweening::Tween& MotionTween() { return moveTween; }
  Engine::Tweening::Tween StartMotion(Engine::Transform& target);
};

}  // namespace Core::CarService
