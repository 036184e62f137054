#pragma once
// The easing of an animation preset as authored: either a named ease or a curve, picked by a toggle.
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace Features::SimpleAnimation {

struct ChangableCurve {
  // On: the named ease; off: the curve.
  bool toggle = true;
  Engine::Tweening::Ease easyValue = Engine::Tweening::Ease::Linear;
  Engine::AnimationCurve curveValue = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  Engine::Tweening::EaseFunction ToEase() const {
    if (!toggle) return Engine::Tweening::CurveEase(curveValue);
    const Engine::Tweening::Ease ease = easyValue;
    return [ease](float elapsed, float duration) {
      return Engine::Tweening::EvaluateEase(ease, duration > 0.0f ? elapsed / duration : 1.0f);
    };
  }
};

}  // namespace Features::SimpleAnimation
