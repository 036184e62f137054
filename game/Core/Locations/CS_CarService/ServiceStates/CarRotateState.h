#pragma once
// Turns the car being served (or another object) to authored local Euler angles and completes a
// delay after the motion ends. No worker takes part.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactions/DoRotatePreset.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarMotionState.h"

namespace Core::CarService {

class CarRotateState : public CarTargetMotionState<CarRotateState> {
 public:
  // Only the rotation (absolute, local, Euler degrees), the duration and the easing are used.
  ::Core::Interactions::DoRotatePreset rotateAnimPreset;
  Engine::Tweening::Tween rotateTween;

 private:
  friend CarTargetMotionState<CarRotateState>;
  Engine::Tweening::Tween& MotionTween() { return rotateTween; }
  Engine::Tweening::Tween StartMotion(Engine::Transform& target);
};

}  // namespace Core::CarService
