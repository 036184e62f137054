#pragma once
// Every easing formula of the tween engine, in one place. An ease maps normalised time t (0..1) to
// progress; progress may leave 0..1 (Back, Elastic) but is always 0 at t = 0 and 1 at t = 1.
//
// Defaults: a tween whose ease is not set (or set to Unset) uses OutQuad; sequences use Linear.
// Back eases use an overshoot of 1.70158 unless one is given ("OutBack" without a figure).
#include <functional>
#include <memory>
#include <string_view>

#include "engine/math/AnimationCurve.h"

namespace Engine::Tweening {

// Numbering matches authored data.
enum class Ease {
  Unset = 0,
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Back: how far past the end the motion swings. Elastic: amplitude. Flash: number of flashes
// (rounded, at least 1).
inline constexpr float kDefaultOvershoot = 1.70158f;
// Elastic period as a share of the duration; 0 means 0.3 (0.45 for InOutElastic).
inline constexpr float kDefaultPeriod = 0.0f;

// Progress for normalised time t (clamped to 0..1). Unset means kDefaultEase.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = kDefaultPeriod);

// A user ease: progress from elapsed time and duration.
using EaseFunction = std::function<float(float elapsed, float duration)>;

// An authored curve as an ease: sampled at elapsed / duration stretched to the time of the
// curve's last key. The curve is shared, not copied per evaluation.
EaseFunction CurveEase(std::shared_ptr<const AnimationCurve> curve);
EaseFunction CurveEase(const AnimationCurve& curve);

std::string_view EaseName(Ease ease);
// Accepts the enumerator names ("OutBack"); false for anything else.
bool TryParseEase(std::string_view name, Ease& out);

}  // namespace Engine::Tweening
