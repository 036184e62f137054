/*
 * Turns an ease and a normalised time into progress, and wraps authored curves as ease functions.
 * EvaluateEase clamps the time first and then picks one formula, handing the bounce, elastic and
 * flash shapes to helpers that take the clamped time. CurveEase goes a separate way: its function
 * receives elapsed time and duration, and returns what the curve gives. Names and enumerators are
 * converted through one table indexed by the enum's number. Nothing here keeps state between
 * calls.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::Tweening {

namespace {

constexpr float kPi = Mathf::PI;
constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Four parabolas joined where progress reaches 1. Since n = 2.75 squared, the first hits 1 at t =
// 1 / 2.75; the others are centred on 1.5 / d, 2.25 / d and 2.625 / d, with the constant as their
// lowest point. At t = 0.5 the second gives 7.5625 * 0.04545^2 + 0.75 = 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic shape shared by the three variants: a decaying sine wave of period p (share of the
// duration) and amplitude a (at least 1).
float ElasticIn(float t, float a, float p) {
  // The wave has not quite died out at its quiet end (a factor of 2^-10 remains), so both ends are
  // returned exactly.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float s;
  // asin(1 / a) has no real value for a below 1. With a = 1 it is half pi, which makes s exactly p
  // / 4.
  if (a < 1.0f) {
    a = 1.0f;
    s = p / 4.0f;
  } else {
    // This shift makes the sine equal 1 / a at the loud end, so amplitude times sine comes to 1
    // there whatever a is.
    s = p / kTwoPi * std::asin(1.0f / a);
  }
  float u = t - 1.0f;
  return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / p));
}

float ElasticOut(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float s;
  if (a < 1.0f) {
    a = 1.0f;
    s = p / 4.0f;
  } else {
    s = p / kTwoPi * std::asin(1.0f / a);
  }
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float ElasticInOut(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float s;
  if (a < 1.0f) {
    a = 1.0f;
    s = p / 4.0f;
  } else {
    s = p / kTwoPi * std::asin(1.0f / a);
  }
  float u = t * 2.0f - 1.0f;
  // At u = 0 this half and the next both give 0.5, so the curve has no step in the middle.
  if (u < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / p));
  return a * std::pow(2.0f, -10.0f * u) * std::sin((u - s) * kTwoPi / p) * 0.5f + 1.0f;
}

// Flash family: the progress follows an envelope (linear, in, out or in-out quadratic) but flashes
// back to 0 between peaks: a triangle wave of 2k - 1 half-waves (k flashes) that ends on a peak.
float Flash(float t, float envelope, float flashes) {
  // The default overshoot of 1.70158 rounds to k = 2, giving three half-waves. At t = 0.5 the
  // phase is 1.5, so i = 1, f = 0.5 and the result is half the envelope.
  int k = std::max(1, static_cast<int>(std::lround(flashes)));
  int halfWaves = 2 * k - 1;
  float phase = t * static_cast<float>(halfWaves);
  // At t = 1 the phase equals halfWaves; the limit keeps it in the last rising half-wave with f =
  // 1.
  int i = std::min(static_cast<int>(std::floor(phase)), halfWaves - 1);
  float f = phase - static_cast<float>(i);
  float wave = (i % 2 == 0) ? f : 1.0f - f;
  return envelope * wave;
}

// Indexed by the numeric value of Ease, so the order must match the enum exactly; a new enumerator
// needs its name at the same position and a larger array size.
constexpr std::array<std::string_view, 36> kNames{
    "Unset",      "Linear",     "InSine",       "OutSine",   "InOutSine",  "InQuad",      "OutQuad",
    "InOutQuad",  "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",    "InOutQuart",
    "InQuint",    "OutQuint",   "InOutQuint",   "InExpo",    "OutExpo",    "InOutExpo",   "InCirc",
    "OutCirc",    "InOutCirc",  "InElastic",    "OutElastic", "InOutElastic", "InBack",   "OutBack",
    "InOutBack",  "InBounce",   "OutBounce",    "InOutBounce", "Flash",    "InFlash",     "OutFlash",
    "InOutFlash"};

}  // namespace

float EvaluateEase(Ease ease, float t, float s, float period) {
  // Clamping keeps the square roots of the Circ eases real and lets the branches below assume
  // 0..1.
  t = Mathf::Clamp01(t);
  switch (ease) {
    case Ease::Unset: return EvaluateEase(kDefaultEase, t, s, period);
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2.0f);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      float u = t - 1.0f;
      return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8.0f * t * t * t * t;
      float u = t - 1.0f;
      return 1.0f - 8.0f * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: {
      float u = t - 1.0f;
      return u * u * u * u * u + 1.0f;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16.0f * t * t * t * t * t;
      float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u * u * u + 1.0f;
    }
    // The power alone would give 2^-10 at t = 0, so the start is pinned to 0; OutExpo pins its end
    // for the same reason.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo: {
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
      return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
    }
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: {
      float u = t - 1.0f;
      return std::sqrt(1.0f - u * u);
    }
    case Ease::InOutCirc: {
      if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
      float u = 2.0f * t - 2.0f;
      return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
    }
    // The period is a divisor in the elastic sine, so zero or a negative figure is replaced before
    // the call.
    case Ease::InElastic: return ElasticIn(t, s, period > 0.0f ? period : 0.3f);
    case Ease::OutElastic: return ElasticOut(t, s, period > 0.0f ? period : 0.3f);
    case Ease::InOutElastic: return ElasticInOut(t, s, period > 0.0f ? period : 0.45f);
    // The bracket is negative while t < s / (s + 1), which pulls progress below 0: with s =
    // 1.70158, t = 0.5 gives about -0.088.
    case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack: {
      float s2 = s * 1.525f;
      if (t < 0.5f) {
        float u = 2.0f * t;
        return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
      }
      float u = 2.0f * t - 2.0f;
      return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      // Each half runs a whole bounce at double speed and half height, the first one mirrored. At
      // t = 0.25 that is 0.5 * (1 - 0.765625), about 0.117.
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    case Ease::Flash: return Flash(t, t, s);
    case Ease::InFlash: return Flash(t, t * t, s);
    case Ease::OutFlash: return Flash(t, 1.0f - (1.0f - t) * (1.0f - t), s);
    case Ease::InOutFlash:
      return Flash(t, t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t), s);
  }
  // Reached only by a number outside the enum, for instance one cast from data; it behaves as
  // Linear.
  return t;
}

EaseFunction CurveEase(std::shared_ptr<const AnimationCurve> curve) {
  // A null curve gives linear progress. In both functions a duration of zero or less counts as
  // finished, so there is no division by zero.
  if (!curve) return [](float elapsed, float duration) { return duration > 0.0f ? elapsed / duration : 1.0f; };
  return [curve](float elapsed, float duration) {
    float share = duration > 0.0f ? elapsed / duration : 1.0f;
    // With a last key at time 2, half the duration samples the curve at time 1. The result is not
    // clamped or forced to end on 1.
    return curve->Evaluate(share * curve->LastTime());
  };
}

EaseFunction CurveEase(const AnimationCurve& curve) { return CurveEase(std::make_shared<const AnimationCurve>(curve)); }

std::string_view EaseName(Ease ease) {
  // A negative value turns into a huge index here, so the single upper bound check covers it too.
  auto i = static_cast<std::size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view("Unset");
}

// Matching is exact, including case, and `out` is left untouched when no name fits.
bool TryParseEase(std::string_view name, Ease& out) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      out = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

}  // namespace Engine::Tweening
