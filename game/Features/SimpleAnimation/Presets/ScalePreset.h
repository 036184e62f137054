#pragma once
// A scale from a start scale (set at once, while the tween is built) to a target scale.
#include <functional>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableCurve.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableFloat.h"

namespace Features::SimpleAnimation::Presets {

class ScalePreset {
 public:
  virtual ~ScalePreset() = default;

  Engine::Vector3 startScale{0.0f};
  Engine::Vector3 targetScale{0.0f};
  Helpers::ChangableFloat delayTime;
  Helpers::ChangableFloat animationTime{0.3f};
  Helpers::ChangableCurve animationCurve;

  virtual Engine::Tweening::Tween CreateTween(Engine::Transform& target, std::function<void()> onAnimationEndCallback);
};

}  // namespace Features::SimpleAnimation::Presets
