#pragma once
// The tweener kinds: plain values through a getter and a setter, rotations, punches, shakes,
// jumps, paths and typed text. Each reads its start value when it starts (after its delay) and
// writes the value for the eased progress on every update. Creation goes through DOTween.h.
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Spline.h"
#include "engine/math/Vector.h"
#include "engine/tween/Motion.h"
#include "engine/tween/TweenCore.h"

namespace Engine::Tweening {

// How a rotation tween travels: shortest path to the end rotation; through the Euler angles as
// given (full turns kept); or by adding the angles to the present rotation about world or local axes.
enum class RotateMode { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };

// Axes a look-at may turn about (flags; None turns freely).
enum class AxisConstraint { None = 0, X = 1, Y = 2, Z = 4 };

// Linear blend with extrapolation (progress may leave 0..1), distance for speed-based tweens and
// rounding for snapping, per value type.
template <class T>
struct ValueTraits;

template <>
struct ValueTraits<float> {
  static float At(float s, float e, float t) { return s + (e - s) * t; }
  static float Distance(float s, float e) { return std::fabs(e - s); }
  static float Snap(float v) { return std::nearbyint(v); }
  static float Add(float a, float b) { return a + b; }
};

template <>
struct ValueTraits<double> {
  static double At(double s, double e, float t) { return s + (e - s) * static_cast<double>(t); }
  static float Distance(double s, double e) { return static_cast<float>(std::fabs(e - s)); }
  static double Snap(double v) { return std::nearbyint(v); }
  static double Add(double a, double b) { return a + b; }
};

// Whole numbers are cut towards zero.
template <>
struct ValueTraits<int> {
  static int At(int s, int e, float t) {
    double v = std::trunc(static_cast<double>(s) + (static_cast<double>(e) - static_cast<double>(s)) * t);
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
  }
  static float Distance(int s, int e) { return static_cast<float>(std::fabs(static_cast<double>(e) - s)); }
  static int Snap(int v) { return v; }
  static int Add(int a, int b) { return a + b; }
};

// 64-bit amounts: computed in extended precision, cut towards zero, kept within 0..max.
template <>
struct ValueTraits<std::uint64_t> {
  static std::uint64_t At(std::uint64_t s, std::uint64_t e, float t) {
    if (t <= 0.0f && t >= 0.0f) return s;
    if (t >= 1.0f && t <= 1.0f) return e;
    long double v = static_cast<long double>(s) +
                    (static_cast<long double>(e) - static_cast<long double>(s)) * static_cast<long double>(t);
    v = std::trunc(v);
    if (v <= 0.0L) return 0;
    if (v >= static_cast<long double>(std::numeric_limits<std::uint64_t>::max()))
      return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(v);
  }
  static float Distance(std::uint64_t s, std::uint64_t e) {
    return static_cast<float>(s > e ? static_cast<long double>(s - e) : static_cast<long double>(e - s));
  }
  static std::uint64_t Snap(std::uint64_t v) { return v; }
  static std::uint64_t Add(std::uint64_t a, std::uint64_t b) { return a + b; }
};

template <class V>
struct VectorTraits {
  static V At(const V& s, const V& e, float t) { return s + (e - s) * t; }
  static float Distance(const V& s, const V& e) { return Engine::Distance(s, e); }
  static V Snap(V v) {
    for (int i = 0; i < V::length(); ++i) v[i] = std::nearbyint(v[i]);
    return v;
  }
  static V Add(const V& a, const V& b) { return a + b; }
};
template <>
struct ValueTraits<Vector2> : VectorTraits<Vector2> {};
template <>
struct ValueTraits<Vector3> : VectorTraits<Vector3> {};
template <>
struct ValueTraits<Vector4> : VectorTraits<Vector4> {};

template <>
struct ValueTraits<Color> {
  static Color At(const Color& s, const Color& e, float t) { return LerpUnclamped(s, e, t); }
  static float Distance(const Color& s, const Color& e) { return Engine::Distance(s.ToVector4(), e.ToVector4()); }
  static Color Snap(const Color& v) { return v; }
  static Color Add(const Color& a, const Color& b) { return a + b; }
};

template <class T>
class ValueTweener final : public TweenerCore {
 public:
  using Traits = ValueTraits<T>;
  ValueTweener(std::function<T()> g, std::function<void(const T&)> s, T endValue)
      : setter(std::move(s)), end(endValue), getter(std::move(g)) {}

  // What every step reads first, the getter (read at the start only) last.
  std::function<void(const T&)> setter;
  T start{};
  T end{};
  bool snapping = false;
  bool startLocked = false;
  std::function<T()> getter;

  float Distance() const override { return Traits::Distance(start, end); }

  void SetFrom(bool isRelative) override {
    if (!getter || !setter) return;
    T current = getter();
    start = isRelative ? Traits::Add(current, end) : end;
    end = current;
    relative = false;
    startLocked = true;
    isFrom = true;
    setter(snapping ? Traits::Snap(start) : start);
  }

 protected:
  bool ReadStart() override {
    if (!getter || !setter) return false;
    if (!startLocked) {
      start = getter();
      if (relative) end = Traits::Add(start, end);
    }
    return true;
  }
  void Set(float e, int increments) override {
    T v = Traits::At(start, end, e + static_cast<float>(increments));
    setter(snapping ? Traits::Snap(v) : v);
  }
  // Advance, done here directly while the tween simply runs inside one loop (the same values in
  // the same order); anything else takes the general path.
  void Step(float dt) override {
    if (!SimplyRunning()) return Advance(dt);
    const double from = fullPos;
    const double to = from + static_cast<double>(dt);
    if (!InCachedLoop(to)) return Advance(dt);
    fullPos = to;
    const float inLoop = Mathf::Clamp(static_cast<float>(to - loopCacheStart_), 0.0f, duration);
    const int loop = loopCacheIndex_;
    const float eff = (loopType == LoopType::Yoyo && loop % 2 == 1) ? duration - inLoop : inLoop;
    try {
      ValueTweener::Set(BuiltInEase(eff), loopType == LoopType::Incremental ? loop : 0);
    } catch (const std::exception& e) {
      SetFailed(e.what());
    } catch (...) {
      SetFailed(nullptr);
    }
    // The setter may have changed the tween; then the rest of the step runs as usual.
    if (active && (isComplete || isBackwards || extras_)) FinishStep(from, to, FullDuration());
  }
  // The same as the base version, with Set called directly.
  void ApplyRange(double /*from*/, double to, bool /*silent*/) override {
    float e = 0.0f;
    int increments = 0;
    Progress(to, e, increments);
    ValueTweener::Set(e, increments);
  }
};

class RotationTweener final : public TweenerCore {
 public:
  RotationTweener(std::function<Quaternion()> g, std::function<void(const Quaternion&)> s)
      : getter(std::move(g)), setter(std::move(s)) {}

  std::function<Quaternion()> getter;
  std::function<void(const Quaternion&)> setter;
  RotateMode mode = RotateMode::Fast;
  Vector3 endEuler{0.0f};
  bool useEndQuaternion = false;
  Quaternion endQuaternion = Quat::identity;

  float Distance() const override;

 protected:
  bool ReadStart() override;
  void Set(float e, int increments) override;

 private:
  Quaternion startQ_ = Quat::identity;
  Quaternion targetQ_ = Quat::identity;
  Vector3 startEuler_{0.0f};
  Vector3 targetEuler_{0.0f};
};

// Turns towards a point, optionally only about one axis.
class LookAtTweener final : public TweenerCore {
 public:
  std::function<Quaternion()> getter;
  std::function<void(const Quaternion&)> setter;
  std::function<Vector3()> position;
  Vector3 towards{0.0f};
  Vector3 up = Vec3::up;
  AxisConstraint constraint = AxisConstraint::None;

  float Distance() const override { return Angle(startQ_, targetQ_); }

 protected:
  bool ReadStart() override;
  void Set(float e, int increments) override;

 private:
  Quaternion startQ_ = Quat::identity;
  Quaternion targetQ_ = Quat::identity;
};

// Offsets added to a start value: punch and shake of vectors (positions, scales) and rotations
// (offsets in Euler degrees applied about the local axes).
class VibrateTweener final : public TweenerCore {
 public:
  enum class Kind { Punch, Shake };
  Kind vibrate = Kind::Punch;
  // Exactly one pair is set.
  std::function<Vector3()> getVector;
  std::function<void(const Vector3&)> setVector;
  std::function<Quaternion()> getRotation;
  std::function<void(const Quaternion&)> setRotation;

  Vector3 strength{0.0f};
  int vibrato = 10;
  float elasticity = 1.0f;
  float randomness = 90.0f;
  bool fadeOut = true;
  bool planar = false;
  bool snapping = false;

 protected:
  bool ReadStart() override;
  void Set(float e, int increments) override;

 private:
  Vector3 startVector_{0.0f};
  Quaternion startRotation_ = Quat::identity;
  std::vector<Vector3> shakePoints_;
};

class JumpTweener final : public TweenerCore {
 public:
  std::function<Vector3()> getter;
  std::function<void(const Vector3&)> setter;
  Vector3 end{0.0f};
  float power = 0.0f;
  int numJumps = 1;
  bool snapping = false;

  float Distance() const override { return Engine::Distance(start_, end_); }

 protected:
  bool ReadStart() override;
  void Set(float e, int increments) override;

 private:
  Vector3 start_{0.0f};
  Vector3 end_{0.0f};
};

// Travels at constant speed along a path from the start position through the waypoints.
class PathTweener final : public TweenerCore {
 public:
  std::function<Vector3()> getter;
  std::function<void(const Vector3&)> setter;
  std::vector<Vector3> waypoints;
  PathType pathType = PathType::Linear;
  int resolution = Spline::kDefaultResolution;
  // Look-ahead orientation: with a rotation setter and lookAhead >= 0, faces the point that share
  // of the path further on.
  std::function<void(const Quaternion&)> setRotation;
  float lookAhead = -1.0f;
  Vector3 up = Vec3::up;

  float Distance() const override { return spline_.length(); }
  const Spline& spline() const { return spline_; }

 protected:
  bool ReadStart() override;
  void Set(float e, int increments) override;

 private:
  Spline spline_;
};

class Tween;
// The drawn points of a path tween (read its start now if it has not started): `subdivisionsPerSegment`
// samples per segment of a curved path, the corners of a linear one.
std::vector<Vector3> PathGetDrawPoints(const Tween& tween, int subdivisionsPerSegment = Spline::kDefaultResolution);

// Types a text over the tween: the first n visible characters (UTF-8 code points) of the end text,
// n = the progress times the visible length rounded to nearest, followed by what remains of the
// start text after its own first n visible characters. With rich text, tags (from '<' to the next
// '>') are kept whole and never count as characters.
class TextTweener final : public TweenerCore {
 public:
  std::function<std::string()> getter;
  std::function<void(const std::string&)> setter;
  std::string end;
  bool richText = true;

  float Distance() const override { return static_cast<float>(endUnits_); }
  // The text shown for n visible characters.
  static std::string Compose(const std::string& startText, const std::string& endText, int n, bool richText);
  static int VisibleLength(const std::string& text, bool richText);

 protected:
  bool ReadStart() override;
  void Set(float e, int increments) override;

 private:
  std::string start_;
  int endUnits_ = 0;
};

}  // namespace Engine::Tweening
