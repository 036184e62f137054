#pragma once
// Authored curves: keyframes with in/out tangents (value change per unit of time) and optional
// weights, evaluated piecewise as cubic Hermite segments (weighted ends as cubic Bézier in time and
// value), with wrap modes before the first and after the last key. Values are never clamped.
#include <initializer_list>
#include <vector>

namespace Engine {

// Numbering matches the authored data of curves and loops.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

struct Keyframe {
  static constexpr float kDefaultWeight = 1.0f / 3.0f;

  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  float inWeight = kDefaultWeight;
  float outWeight = kDefaultWeight;
  WeightedMode weightedMode = WeightedMode::None;

  Keyframe() = default;
  Keyframe(float t, float v) : time(t), value(v) {}
  Keyframe(float t, float v, float inTan, float outTan) : time(t), value(v), inTangent(inTan), outTangent(outTan) {}
  Keyframe(float t, float v, float inTan, float outTan, float inW, float outW)
      : time(t), value(v), inTangent(inTan), outTangent(outTan), inWeight(inW), outWeight(outW),
        weightedMode(WeightedMode::Both) {}
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // 0 for an empty curve, the key's value for a single key; outside the keys, the wrap modes apply
  // (Clamp, Once, ClampForever and Default hold the end value).
  float Evaluate(float time) const;
  // Like Evaluate, but outside the key range the curve continues in a straight line along the end
  // key's tangent instead of wrapping.
  float EvaluateExtrapolated(float time) const;

  // Inserts in time order; returns the new index, or -1 (nothing added) when a key already sits at
  // exactly that time.
  int AddKey(const Keyframe& key);
  // Flat tangents.
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // Replaces key `index`; if another key already has the new time, the key keeps its old time.
  // Returns the key's index afterwards, or -1 for a bad index.
  int MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);
  void SetKeys(std::vector<Keyframe> keys);
  void ClearKeys() { keys_.clear(); }

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }
  float FirstTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float LastTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  WrapMode preWrapMode = WrapMode::ClampForever;
  WrapMode postWrapMode = WrapMode::ClampForever;

 private:
  float EvaluateInside(float time) const;
  std::vector<Keyframe> keys_;
};

}  // namespace Engine
