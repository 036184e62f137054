#pragma once
// Elastic punches of the local scale, rotation and position, each kind switched on by its flag and
// timed by its own settings; all start together, each after its own delay.
#include <functional>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableCurve.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableFloat.h"

namespace Features::SimpleAnimation::Presets {

class PunchPreset {
 public:
  struct PunchSettings {
    Engine::Vector3 strength{1.0f};
    int vibrato = 10;
    Helpers::ChangableFloat elasticity{1.0f};
    Helpers::ChangableFloat delay;
    Helpers::ChangableFloat duration{0.3f};
    Helpers::ChangableCurve curve;
  };

  virtual ~PunchPreset() = default;

  bool isPunchScaleEnabled = false;
  PunchSettings punchScaleSettings;
  bool isPunchRotationEnabled = false;
  PunchSettings punchRotationSettings;
  bool isPunchPositionEnabled = false;
  PunchSettings punchPositionSettings;

  // A sequence of the enabled punches, as the engine builds it; with none enabled it ends at
  // once when played, and still calls back.
  virtual Engine::Tweening::Tween CreateTween(Engine::Transform& target, std::function<void()> onAnimationEndCallback);

 private:
  // The inspector's buttons.
  void EnablePunchScale() { isPunchScaleEnabled = true; }
  void DisablePunchScale() { isPunchScaleEnabled = false; }
  void EnablePunchRotation() { isPunchRotationEnabled = true; }
  void DisablePunchRotation() { isPunchRotationEnabled = false; }
  void EnablePunchPosition() { isPunchPositionEnabled = true; }
  void DisablePunchPosition() { isPunchPositionEnabled = false; }
};

}  // namespace Features::SimpleAnimation::Presets
