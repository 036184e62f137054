/*
 * Evaluates cubic Bézier paths whose handles come from the derived classes. A native position is
 * standardised, split by Segment into two waypoints and a fraction, evaluated in path space and
 * then moved to the world by the pose. Distance and normalised units are first converted through a
 * table of cumulative world-space lengths, built on first use. Whatever alters the shape, pose,
 * looping or resolution must invalidate that table, or conversions would use stale lengths.
 */
#include "engine/math/SplinePath.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

// The derivative with respect to t; its length varies along the curve, so it is not a unit
// direction.
Vector3 BezierDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  float u = 1.0f - t;
  return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}

// Length must be positive. With length 3, -0.5 becomes 2.5; a tiny negative that rounds up to the
// length itself becomes 0, keeping the result below length.
float Wrap(float v, float length) {
  float r = std::fmod(v, length);
  if (r < 0.0f) r += length;
  if (r >= length) r = 0.0f;
  return r;
}

}  // namespace

// Looping adds or removes the closing segment, so the stored distances no longer fit.
void PathBase::SetLooped(bool looped) {
  looped_ = looped;
  InvalidateDistanceCache();
}

// Distances are measured in world space, so a new scale changes them.
void PathBase::SetPose(const PathPose& pose) {
  pose_ = pose;
  InvalidateDistanceCache();
}

void PathBase::SetResolution(int stepsPerSegment) {
  resolution_ = std::max(1, stepsPerSegment);
  InvalidateDistanceCache();
}

float PathBase::MaxPos() const {
  int last = WaypointCount() - 1;
  if (last < 1) return 0.0f;
  // Four waypoints give 3 when open and 4 when looped, the extra unit being the segment back to
  // the start.
  return static_cast<float>(looped_ ? last + 1 : last);
}

float PathBase::StandardizePos(float pos) const {
  float maxPos = MaxPos();
  // NaN fails both comparisons in Clamp and would pass through to the integer conversion in
  // Segment.
  if (std::isnan(pos)) return 0.0f;
  if (looped_ && maxPos > 0.0f) return Wrap(pos, maxPos);
  return Mathf::Clamp(pos, 0.0f, maxPos);
}

float PathBase::StandardizePathDistance(float distance) const {
  float length = PathLength();
  if (length < 1e-4f || std::isnan(distance)) return 0.0f;
  if (looped_) return Wrap(distance, length);
  return Mathf::Clamp(distance, 0.0f, length);
}

float PathBase::StandardizeUnit(float pos, PathUnits units) const {
  switch (units) {
    case PathUnits::Distance: return StandardizePathDistance(pos);
    // On a looped path 1 wraps to 0, which is the same point.
    case PathUnits::Normalized: return looped_ ? Wrap(pos, 1.0f) : Mathf::Clamp01(pos);
    default: return StandardizePos(pos);
  }
}

void PathBase::Segment(float pos, int& a, int& b, float& t) const {
  int n = WaypointCount();
  float p = StandardizePos(pos);
  if (n < 2) {
    // Equal indices tell LocalPosition that there is no curve to evaluate. An empty path gives 0
    // as well, so callers check the count before using the index.
    a = b = 0;
    t = 0.0f;
    return;
  }
  a = static_cast<int>(std::floor(p));
  t = p - static_cast<float>(a);
  if (looped_) {
    if (a >= n) {
      a = 0;
      t = 0.0f;
    }
    // With four looped waypoints, 3.25 gives a = 3, b = 0 and t = 0.25.
    b = (a + 1) % n;
  } else {
    // The last position of an open path has no segment after it, so it becomes the end of the one
    // before: with four waypoints, 3 gives a = 2 and t = 1.
    if (a >= n - 1) {
      a = n - 2;
      t = 1.0f;
    }
    b = a + 1;
  }
}

Vector3 PathBase::LocalPosition(float pos) const {
  if (WaypointCount() == 0) return Vec3::zero;
  int a = 0, b = 0;
  float t = 0.0f;
  Segment(pos, a, b, t);
  if (a == b) return LocalWaypointPosition(a);
  Vector3 p0 = LocalWaypointPosition(a), p3 = LocalWaypointPosition(b);
  // Handles are offsets, so each is added to its own waypoint to get a control point.
  return Bezier(p0, p0 + HandleOut(a), p3 + HandleIn(b), p3, t);
}

Vector3 PathBase::LocalTangent(float pos) const {
  if (WaypointCount() < 2) return Vec3::forward;
  int a = 0, b = 0;
  float t = 0.0f;
  Segment(pos, a, b, t);
  Vector3 p0 = LocalWaypointPosition(a), p3 = LocalWaypointPosition(b);
  Vector3 d = BezierDerivative(p0, p0 + HandleOut(a), p3 + HandleIn(b), p3, t);
  // A zero handle makes the derivative vanish at the waypoint; the chord still gives the direction.
  if (SqrMagnitude(d) < 1e-12f) d = p3 - p0;
  return d;
}

Vector3 PathBase::EvaluatePosition(float pos) const { return pose_.TransformPoint(LocalPosition(pos)); }

// Vectors take the pose's rotation and scale but not its position. The result is not normalised.
Vector3 PathBase::EvaluateTangent(float pos) const { return pose_.TransformVector(LocalTangent(pos)); }

Quaternion PathBase::EvaluateOrientation(float pos) const {
  if (WaypointCount() == 0) return pose_.rotation;
  Vector3 tangent = EvaluateTangent(pos);
  // With no usable direction, as when waypoints coincide, the path's own rotation stands in.
  if (SqrMagnitude(tangent) < 1e-12f) return pose_.rotation;
  int a = 0, b = 0;
  float t = 0.0f;
  Segment(pos, a, b, t);
  // Roll is blended as a plain number, not as an angle: halfway between 350 and 10 is 180.
  float roll = Mathf::LerpUnclamped(WaypointRoll(a), WaypointRoll(b), t);
  Quaternion look = LookRotation(tangent, pose_.rotation * Vec3::up);
  // The roll is the right-hand factor, so it turns about the local forward axis before the look
  // rotation aims that axis along the tangent.
  return Normalize(look * AngleAxis(roll, Vec3::forward));
}

// Runs lazily from const queries, which is why the table and its flag are mutable.
void PathBase::BuildCache() const {
  if (cacheValid_) return;
  distances_.clear();
  float maxPos = MaxPos();
  // Three segments at resolution 20 give 60 steps and 61 entries. A path without segments still
  // gets the single entry 0, so PathLength can read the last entry.
  int steps = static_cast<int>(std::lround(maxPos)) * resolution_;
  distances_.reserve(static_cast<std::size_t>(steps) + 1);
  distances_.push_back(0.0f);
  Vector3 prev = EvaluatePosition(0.0f);
  float acc = 0.0f;
  for (int i = 1; i <= steps; ++i) {
    float pos = static_cast<float>(i) / static_cast<float>(resolution_);
    // The looped end is the start again; evaluate it without wrapping back to 0.
    Vector3 p = (looped_ && i == steps) ? EvaluatePosition(0.0f) : EvaluatePosition(pos);
    acc += Distance(prev, p);
    distances_.push_back(acc);
    prev = p;
  }
  cacheValid_ = true;
}

float PathBase::PathLength() const {
  BuildCache();
  return distances_.back();
}

float PathBase::ToNativePathUnits(float pos, PathUnits units) const {
  // Returned as given, without wrapping or clamping; the evaluation methods standardise it
  // themselves.
  if (units == PathUnits::PathUnits) return pos;
  float length = PathLength();
  if (length < 1e-4f) return 0.0f;
  float distance = units == PathUnits::Normalized ? StandardizeUnit(pos, units) * length : StandardizePathDistance(pos);
  auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
  // A length that passed the check above implies at least two entries, so the upper bound is not
  // negative and i + 1 stays valid.
  int i = std::clamp(static_cast<int>(it - distances_.begin()) - 1, 0, static_cast<int>(distances_.size()) - 2);
  float span = distances_[static_cast<std::size_t>(i) + 1] - distances_[static_cast<std::size_t>(i)];
  float f = span > 0.0f ? Mathf::Clamp01((distance - distances_[static_cast<std::size_t>(i)]) / span) : 0.0f;
  // Entry 25 plus half a span at resolution 20 gives native position 1.275.
  return (static_cast<float>(i) + f) / static_cast<float>(resolution_);
}

float PathBase::FromPathNativeUnits(float pos, PathUnits units) const {
  if (units == PathUnits::PathUnits) return pos;
  float length = PathLength();
  if (length < 1e-4f) return 0.0f;
  // The reverse of ToNativePathUnits: 1.275 at resolution 20 becomes 25.5, halfway between entries
  // 25 and 26.
  float p = StandardizePos(pos) * static_cast<float>(resolution_);
  int i = std::clamp(static_cast<int>(std::floor(p)), 0, static_cast<int>(distances_.size()) - 1);
  float distance = distances_[static_cast<std::size_t>(i)];
  // The end of an open path lands on the last entry, which has no successor to blend with.
  if (i + 1 < static_cast<int>(distances_.size()))
    distance += (distances_[static_cast<std::size_t>(i) + 1] - distance) * (p - static_cast<float>(i));
  return units == PathUnits::Normalized ? distance / length : distance;
}

// ---- WaypointPath

WaypointPath::WaypointPath(std::vector<Waypoint> waypoints, bool looped) {
  waypoints_ = std::move(waypoints);
  // Also invalidates the distance table, so it covers the waypoints just assigned.
  SetLooped(looped);
}

void WaypointPath::SetWaypoints(std::vector<Waypoint> waypoints) {
  waypoints_ = std::move(waypoints);
  InvalidateDistanceCache();
}

// Indices are not checked here or in the accessors below; Segment supplies valid ones for a
// non-empty path.
Vector3 WaypointPath::LocalWaypointPosition(int index) const { return waypoints_[static_cast<std::size_t>(index)].position; }
float WaypointPath::WaypointRoll(int index) const { return waypoints_[static_cast<std::size_t>(index)].roll; }
Vector3 WaypointPath::HandleOut(int index) const { return waypoints_[static_cast<std::size_t>(index)].tangent; }
// Mirrors the outgoing handle, so the curve passes through the waypoint without a kink.
Vector3 WaypointPath::HandleIn(int index) const { return -waypoints_[static_cast<std::size_t>(index)].tangent; }

// ---- SmoothPath

SmoothPath::SmoothPath(std::vector<Waypoint> waypoints, bool looped) {
  waypoints_ = std::move(waypoints);
  SetLooped(looped);
}

void SmoothPath::SetWaypoints(std::vector<Waypoint> waypoints) {
  waypoints_ = std::move(waypoints);
  InvalidateDistanceCache();
}

Vector3 SmoothPath::LocalWaypointPosition(int index) const { return waypoints_[static_cast<std::size_t>(index)].position; }
float SmoothPath::WaypointRoll(int index) const { return waypoints_[static_cast<std::size_t>(index)].roll; }

// Chord between the previous and next waypoint (ends of an open path stand in for their missing neighbour).
Vector3 SmoothPath::Neighbour(int index) const {
  int n = WaypointCount();
  auto at = [&](int i) {
    // The second modulo handles negatives, since % keeps the sign: with four waypoints, index -1
    // becomes 3.
    if (looped()) i = ((i % n) + n) % n;
    else i = std::clamp(i, 0, n - 1);
    return waypoints_[static_cast<std::size_t>(i)].position;
  };
  return at(index + 1) - at(index - 1);
}

// Catmull-Rom's tangent is half the chord, and a Bézier curve leaves its start at three times the
// handle, so the handle is a sixth of the chord.
Vector3 SmoothPath::HandleOut(int index) const { return Neighbour(index) / 6.0f; }
Vector3 SmoothPath::HandleIn(int index) const { return -Neighbour(index) / 6.0f; }

}  // namespace Engine
