#pragma once
// Random shakes of the local scale, rotation and position (randomness 90, fading out), each kind
// switched on by its flag and timed by its own settings; all start together, each after its delay.
#include <functional>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableCurve.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableFloat.h"

namespace Features::SimpleAnimation::Presets {

class ShakePreset {
 public:
  struct ShakeSettings {
    Engine::Vector3 strength{1.0f};
    int vibrato = 10;
    Helpers::ChangableFloat delay;
    Helpers::ChangableFloat duration{0.3f};
    Helpers::ChangableCurve curve;
  };

  virtual ~ShakePreset() = default;

  bool isShakeScaleEnabled = false;
  ShakeSettings shakeScaleSettings;
  bool isShakeRotationEnabled = false;
  ShakeSettings shakeRotationSettings;
  bool isShakePositionEnabled = false;
  ShakeSettings shakePositionSettings;

  // A sequence of the enabled shakes, as the engine builds it; with none enabled it ends at once
  // when played, and still calls back.
  virtual Engine::Tweening::Tween CreateTween(Engine::Transform& target, std::function<void()> onAnimationEndCallback);

 private:
  // The inspector's buttons.
  void EnableShakeScale() { isShakeScaleEnabled = true; }
  void DisableShakeScale() { isShakeScaleEnabled = false; }
  void EnableShakeRotation() { isShakeRotationEnabled = true; }
  void DisableShakeRotation() { isShakeRotationEnabled = false; }
  void EnableShakePosition() { isShakePositionEnabled = true; }
  void DisableShakePosition() { isShakePositionEnabled = false; }
};

}  // namespace Features::SimpleAnimation::Presets
