#pragma once
// The easing of an animation preset as authored: either a named ease or a curve, picked by a toggle.
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace Features::SimpleAnimation::Helpers {

struct ChangableCurve {
  // On: the named ease; off: the curve.
  bool toggle = true;
  Engine::Tweening::Ease easyValue = Engine::Tweening::Ease::InOutSine;
  Engine::AnimationCurve curveValue = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

  ChangableCurve() = default;
  ChangableCurve(Engine::Tweening::Ease ease) : easyValue(ease) {}  // NOLINT(google-explicit-constructor)
  ChangableCurve(const Engine::AnimationCurve& curve)  // NOLINT(google-explicit-constructor)
      : toggle(false), curveValue(curve) {}

  Engine::Tweening::EaseFunction ToEase() const {
    if (!toggle) return Engine::Tweening::CurveEase(curveValue);
    const Engine::Tweening::Ease ease = easyValue;
    return [ease](float elapsed, float duration) {
      return Engine::Tweening::EvaluateEase(ease, duration > 0.0f ? elapsed / duration : 1.0f);
    };
  }
  operator Engine::Tweening::EaseFunction() const { return ToEase(); }  // NOLINT(google-explicit-constructor)
};

}  // namespace Features::SimpleAnimation::Helpers
