/*
 * Turns waypoints into a path that can be queried by arc length. The constructor runs Build once,
 * which walks each segment with PointOnSegment and stores cumulative lengths. Distance queries go
 * through Locate, which searches those tables for a segment and parameter, and then back to
 * PointOnSegment. The tables must match the points, type and resolution, and none of these has a
 * setter.
 */
#include "engine/math/Spline.h"

#include <algorithm>

namespace Engine {

Spline::Spline(PathType type, std::vector<Vector3> points, int resolution)
    : type_(type), points_(std::move(points)), resolution_(std::max(1, resolution)) {
  Build();
}

Vector3 Spline::PointOnSegment(int segment, float t) const {
  if (points_.empty()) return Vec3::zero;
  if (points_.size() == 1) return points_.front();
  int last = static_cast<int>(points_.size()) - 1;
  // Out-of-range segments use the nearest valid one, so segment + 1 is a valid index.
  segment = std::clamp(segment, 0, last - 1);
  t = Mathf::Clamp01(t);
  const Vector3& p1 = points_[static_cast<std::size_t>(segment)];
  const Vector3& p2 = points_[static_cast<std::size_t>(segment + 1)];
  if (type_ == PathType::Linear) return p1 + (p2 - p1) * t;
  // With four points, the last segment (2) uses points 1, 2, 3 and 3 again.
  const Vector3& p0 = points_[static_cast<std::size_t>(std::max(segment - 1, 0))];
  const Vector3& p3 = points_[static_cast<std::size_t>(std::min(segment + 2, last))];
  float t2 = t * t, t3 = t2 * t;
  // At t = 0 this reduces to p1 and at t = 1 to p2, so neighbouring segments meet at the
  // waypoints.
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

void Spline::Build() {
  length_ = 0.0f;
  segmentStart_.clear();
  samples_.clear();
  int segments = SegmentCount();
  // On a straight segment t is proportional to length, so one step measures it exactly.
  int steps = type_ == PathType::Linear ? 1 : resolution_;
  for (int s = 0; s < segments; ++s) {
    // Stored before the segment's own length is added, so the starts begin at 0 and never
    // decrease, as the binary search in Locate needs.
    segmentStart_.push_back(length_);
    std::vector<float> cumulative(static_cast<std::size_t>(steps) + 1, 0.0f);
    Vector3 prev = PointOnSegment(s, 0.0f);
    float acc = 0.0f;
    for (int i = 1; i <= steps; ++i) {
      Vector3 p = PointOnSegment(s, static_cast<float>(i) / static_cast<float>(steps));
      acc += Distance(prev, p);
      cumulative[static_cast<std::size_t>(i)] = acc;
      prev = p;
    }
    length_ += acc;
    samples_.push_back(std::move(cumulative));
  }
}

float Spline::SegmentLength(int segment) const {
  if (segment < 0 || segment >= SegmentCount()) return 0.0f;
  return samples_[static_cast<std::size_t>(segment)].back();
}

// Needs at least one segment; PointAtDistance handles shorter paths before calling.
void Spline::Locate(float distance, int& segment, float& t) const {
  int segments = SegmentCount();
  distance = Mathf::Clamp(distance, 0.0f, length_);
  // The first start beyond the distance, less one, is the segment holding it. With line lengths 3
  // and 4 the starts are 0 and 3, so distance 5 falls in segment 1 with 2 left over, and t becomes
  // 0.5.
  auto it = std::upper_bound(segmentStart_.begin(), segmentStart_.end(), distance);
  segment = std::max(0, static_cast<int>(it - segmentStart_.begin()) - 1);
  // Zero-length segments at the end must not swallow the final point.
  if (distance >= length_) segment = segments - 1;
  const std::vector<float>& cum = samples_[static_cast<std::size_t>(segment)];
  float local = distance - segmentStart_[static_cast<std::size_t>(segment)];
  int steps = static_cast<int>(cum.size()) - 1;
  if (cum.back() <= 0.0f) {
    t = 1.0f;
    return;
  }
  auto jt = std::upper_bound(cum.begin(), cum.end(), local);
  // When local equals the full segment length the search runs off the end; the clamp keeps entry i
  // + 1 valid.
  int i = std::clamp(static_cast<int>(jt - cum.begin()) - 1, 0, steps - 1);
  float span = cum[static_cast<std::size_t>(i) + 1] - cum[static_cast<std::size_t>(i)];
  float f = span > 0.0f ? (local - cum[static_cast<std::size_t>(i)]) / span : 0.0f;
  // Sample 3 of 10 plus half a span gives t = 0.35.
  t = (static_cast<float>(i) + Mathf::Clamp01(f)) / static_cast<float>(steps);
}

Vector3 Spline::PointAtDistance(float distance) const {
  if (points_.empty()) return Vec3::zero;
  if (SegmentCount() == 0) return points_.front();
  int segment = 0;
  float t = 0.0f;
  Locate(distance, segment, t);
  return PointOnSegment(segment, t);
}

Vector3 Spline::PointAt(float percentage) const { return PointAtDistance(Mathf::Clamp01(percentage) * length_); }

Vector3 Spline::DirectionAt(float percentage) const {
  constexpr float kStep = 0.001f;
  float p = Mathf::Clamp01(percentage);
  // Near the end the window moves back to 0.999..1, so the two points still lie kStep apart along
  // the path.
  Vector3 a = p + kStep <= 1.0f ? PointAt(p) : PointAt(1.0f - kStep);
  Vector3 b = p + kStep <= 1.0f ? PointAt(p + kStep) : PointAt(1.0f);
  return Normalized(b - a);
}

std::vector<Vector3> Spline::GetPathPoints(int subdivisionsPerSegment) const {
  if (type_ == PathType::Linear || SegmentCount() == 0) return points_;
  int n = std::max(1, subdivisionsPerSegment);
  std::vector<Vector3> out;
  out.reserve(static_cast<std::size_t>(SegmentCount() * n + 1));
  // Each segment stops short of its end, so shared waypoints appear once. Three points with n = 10
  // give 21 points.
  for (int s = 0; s < SegmentCount(); ++s)
    for (int i = 0; i < n; ++i) out.push_back(PointOnSegment(s, static_cast<float>(i) / static_cast<float>(n)));
  out.push_back(points_.back());
  return out;
}

}  // namespace Engine
