/*
 * Evaluates keyframed curves: a time outside the keys is first wrapped or extrapolated, and a time
 * between them is handed to the segment joining its two neighbours. The neighbours are found by
 * binary search, which relies on keys_ staying sorted by time. SetKeys sorts the whole list, while
 * AddKey and MoveKey insert at the sorted position. SetKeys accepts several keys at one time, but
 * AddKey refuses a time already taken.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

bool OutWeighted(const Keyframe& k) {
  return k.weightedMode == WeightedMode::Out || k.weightedMode == WeightedMode::Both;
}
bool InWeighted(const Keyframe& k) { return k.weightedMode == WeightedMode::In || k.weightedMode == WeightedMode::Both; }

float Bezier(float p0, float p1, float p2, float p3, float u) {
  float v = 1.0f - u;
  return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

float SegmentValue(const Keyframe& a, const Keyframe& b, float time) {
  float dt = b.time - a.time;
  // Two keys at the same time leave no span to divide by.
  if (dt <= 0.0f) return a.value;
  // An infinite slope would make the polynomial infinite or NaN, so either facing tangent being
  // infinite holds a's value until b.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;  // stepped segment
  float s = (time - a.time) / dt;
  // One weighted end is enough to take this path; the other end then uses a weight of one third.
  // With one third at both ends x equals u, and the result matches the Hermite form below.
  if (OutWeighted(a) || InWeighted(b)) {
    float w0 = OutWeighted(a) ? Mathf::Clamp01(a.outWeight) : Keyframe::kDefaultWeight;
    float w1 = InWeighted(b) ? Mathf::Clamp01(b.inWeight) : Keyframe::kDefaultWeight;
    // Time runs along a Bézier with handles at w0 and 1 - w1; find the parameter for s by bisection
    // (the time curve is monotonic for weights in 0..1).
    float lo = 0.0f, hi = 1.0f, u = s;
    // Each pass halves the interval, so 40 passes narrow it beyond float precision at a fixed
    // cost.
    for (int i = 0; i < 40; ++i) {
      u = 0.5f * (lo + hi);
      float x = Bezier(0.0f, w0, 1.0f - w1, 1.0f, u);
      if (x < s) lo = u; else hi = u;
    }
    return Bezier(a.value, a.value + w0 * dt * a.outTangent, b.value - w1 * dt * b.inTangent, b.value, u);
  }
  float s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the scaling by dt. With
  // flat tangents from (0, 0) to (2, 10), time 1 gives s = 0.5 and a value of 5.
  float m0 = a.outTangent * dt, m1 = b.inTangent * dt;
  return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * m0 + (-2.0f * s3 + 3.0f * s2) * b.value +
         (s3 - s2) * m1;
}

// Maps a time outside the keys back into first..last. For keys spanning 1 to 3, time 3.5 becomes
// 1.5 with Loop and 2.5 with PingPong; the remaining modes hold the nearer end.
float WrapTime(float time, float first, float last, WrapMode mode) {
  float len = last - first;
  if (len <= 0.0f) return first;
  switch (mode) {
    case WrapMode::Loop: return first + Mathf::Repeat(time - first, len);
    case WrapMode::PingPong: return first + Mathf::PingPong(time - first, len);
    default: return Mathf::Clamp(time, first, last);
  }
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // The same slope at both ends reduces the cubic to a straight line: (0, 0) to (2, 10) gives 5.
  // Equal times fall back to a flat slope instead of dividing by zero.
  float tangent = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve{Keyframe(t0, v0, tangent, tangent), Keyframe(t1, v1, tangent, tangent)};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve{Keyframe(t0, v0, 0.0f, 0.0f), Keyframe(t1, v1, 0.0f, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve{Keyframe(t0, value, 0.0f, 0.0f), Keyframe(t1, value, 0.0f, 0.0f)};
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Stability matters for keys sharing a time: they keep the order given, so between the outer
  // keys the curve arrives at the first of them and leaves from the last.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys_ = std::move(keys);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  // The search stops at the first key not earlier than the new one, so only that key needs testing
  // for an equal time.
  if (it != keys_.end() && it->time == key.time) return -1;
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length()) return -1;
  Keyframe moved = key;
  // The clash test comes before the erase, while index still points at the old key whose time may
  // be needed. On a clash the new value and tangents are still taken.
  for (int i = 0; i < length(); ++i) {
    if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) {
      moved.time = keys_[static_cast<std::size_t>(index)].time;
      break;
    }
  }
  // Erasing and inserting again keeps the order when the new time passes a neighbour, which is why
  // the returned index can differ from the one passed in.
  keys_.erase(keys_.begin() + index);
  return AddKey(moved);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

// Needs at least one key. Once time lies strictly between the first and last key, the search
// result has a key before it, so both neighbours exist.
float AnimationCurve::EvaluateInside(float time) const {
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  return SegmentValue(a, b, time);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_.front().value;
  float first = keys_.front().time, last = keys_.back().time;
  if (time < first) time = WrapTime(time, first, last, preWrapMode);
  else if (time > last) time = WrapTime(time, first, last, postWrapMode);
  return EvaluateInside(time);
}

// Uses the tangent facing outwards at each end. A last key at (2, 10) with an out tangent of 5
// gives 15 at time 3; an infinite tangent holds the end value. A single key also extends along its
// tangents.
float AnimationCurve::EvaluateExtrapolated(float time) const {
  if (keys_.empty()) return 0.0f;
  const Keyframe& f = keys_.front();
  const Keyframe& l = keys_.back();
  if (time < f.time) return std::isinf(f.inTangent) ? f.value : f.value + (time - f.time) * f.inTangent;
  if (time > l.time) return std::isinf(l.outTangent) ? l.value : l.value + (time - l.time) * l.outTangent;
  return keys_.size() == 1 ? f.value : EvaluateInside(time);
}

}  // namespace Engine
