#pragma once
// The door and hood motions: door animations for the driver getting in and out, and the hood
// swinging open and shut for the service states.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactions/DoRotatePreset.h"

namespace Core::TrafficSystem {

class CarAnimator : public Engine::Behaviour {
 public:
  static constexpr const char* kEnterToCarTrigger = "EnterToCar";
  static constexpr const char* kExitFromCarTrigger = "ExitFromCar";

  Engine::Ptr<Engine::Animator> doorAnimator;
  Engine::Ptr<Engine::Transform> door;
  Engine::Ptr<Engine::Transform> hood;
  // The rotation (local Euler degrees), the duration and the ease are used.
  ::Core::Interactions::DoRotatePreset hoodOpenAnimPreset;
  ::Core::Interactions::DoRotatePreset hoodCloseAnimPreset;
  Engine::Tweening::Tween hoodTween;

  // The callback runs when the hood has arrived; a car without a hood calls it at once.
  void OpenHood(std::function<void()> callback);
  void CloseHood(std::function<void()> callback);
  void PlayEnterToCarAnimation();
  void PlayExitFromCarAnimation();

  void OnDestroy() override;

 private:
  void MoveHood(const ::Core::Interactions::DoRotatePreset& preset, std::function<void()> callback);
};

}  // namespace Core::TrafficSystem
