#pragma once
// Paths through waypoints for path tweens and drawn polylines: straight segments (Linear) or a
// Catmull-Rom curve that passes through every point. The curve's end segments use the end point
// itself as the missing outer control point. Positions along the path are measured by arc length,
// estimated with `resolution` samples per segment, so a path is travelled at constant speed.
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

// Numbering matches authored data.
enum class PathType { Linear = 0, CatmullRom = 1 };

class Spline {
 public:
  static constexpr int kDefaultResolution = 10;

  Spline() = default;
  // `points` includes the start; fewer than two points make a path of length 0 at that point.
  Spline(PathType type, std::vector<Vector3> points, int resolution = kDefaultResolution);

  PathType type() const { return type_; }
  const std::vector<Vector3>& points() const { return points_; }
  int resolution() const { return resolution_; }
  int SegmentCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }
  float length() const { return length_; }
  float SegmentLength(int segment) const;

  // Point at `percentage` (0..1, clamped) of the length.
  Vector3 PointAt(float percentage) const;
  // Point at a distance from the start, clamped to 0..length.
  Vector3 PointAtDistance(float distance) const;
  // Point on one segment at its own parameter t in 0..1 (no speed correction).
  Vector3 PointOnSegment(int segment, float t) const;
  // Unit direction of travel at `percentage`, found by looking a short way ahead (or behind at the end).
  Vector3 DirectionAt(float percentage) const;
  // Points for drawing: every segment sampled `subdivisionsPerSegment` times at its own parameter,
  // then the last point; a Linear path yields its corners only.
  std::vector<Vector3> GetPathPoints(int subdivisionsPerSegment = kDefaultResolution) const;

 private:
  void Build();
  // Segment index and segment parameter for a distance.
  void Locate(float distance, int& segment, float& t) const;

  PathType type_ = PathType::Linear;
  std::vector<Vector3> points_;
  int resolution_ = kDefaultResolution;
  float length_ = 0.0f;
  // Cumulative length at each sample: (resolution + 1) entries per segment for curves, 2 for lines.
  std::vector<float> segmentStart_;
  std::vector<std::vector<float>> samples_;
};

}  // namespace Engine
