#pragma once
// Waypoint paths as a camera dolly or a road uses them: a chain of cubic Bézier segments between
// waypoints, each waypoint with a roll about the path. Positions are given in native units (0 at the
// first waypoint, 1 at the second, 2.5 halfway between the third and the fourth) or in distance
// units (arc length, from a cache sampled `resolution` times per segment). A looped path joins its
// last waypoint back to the first, so native positions run 0..count and wrap; an open path clamps.
// Waypoints are in the path's own space; `pose` places that space in the world, and every
// evaluation, length and distance is in world space.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Engine {

enum class PathUnits { PathUnits = 0, Distance = 1, Normalized = 2 };

struct PathPose {
  Vector3 position{0.0f};
  Quaternion rotation = Quat::identity;
  Vector3 scale{1.0f};

  Vector3 TransformPoint(const Vector3& p) const { return position + rotation * (p * scale); }
  Vector3 TransformVector(const Vector3& v) const { return rotation * (v * scale); }
};

class PathBase {
 public:
  static constexpr int kDefaultResolution = 20;

  virtual ~PathBase() = default;

  virtual int WaypointCount() const = 0;
  bool looped() const { return looped_; }
  void SetLooped(bool looped);
  const PathPose& pose() const { return pose_; }
  void SetPose(const PathPose& pose);
  int resolution() const { return resolution_; }
  void SetResolution(int stepsPerSegment);

  float MinPos() const { return 0.0f; }
  // Last native position: count - 1 when open, count when looped (0 for an empty path).
  float MaxPos() const;
  // Wraps a native position on a looped path, clamps it on an open one.
  float StandardizePos(float pos) const;
  // Wraps a distance into 0..length on a looped path, clamps it on an open one.
  float StandardizePathDistance(float distance) const;
  float StandardizeUnit(float pos, PathUnits units) const;

  float PathLength() const;
  float length() const { return PathLength(); }
  float ToNativePathUnits(float pos, PathUnits units) const;
  float FromPathNativeUnits(float pos, PathUnits units) const;

  // World-space evaluation at a native position (standardised first).
  Vector3 EvaluatePosition(float pos) const;
  Vector3 EvaluateTangent(float pos) const;
  // Looks along the tangent with the path's up turned by the interpolated roll.
  Quaternion EvaluateOrientation(float pos) const;
  Vector3 EvaluatePositionAtUnit(float pos, PathUnits units) const { return EvaluatePosition(ToNativePathUnits(pos, units)); }
  Quaternion EvaluateOrientationAtUnit(float pos, PathUnits units) const {
    return EvaluateOrientation(ToNativePathUnits(pos, units));
  }

  // Road-style access: by distance (standardised as above) or by normalised position 0..1.
  float ClampDistance(float distance) const { return Mathf::Clamp(distance, 0.0f, PathLength()); }
  Vector3 GetPointAtDistance(float distance) const { return EvaluatePositionAtUnit(distance, PathUnits::Distance); }
  Quaternion GetRotationAtDistance(float distance) const {
    return EvaluateOrientationAtUnit(distance, PathUnits::Distance);
  }
  Vector3 GetPointAtTime(float t) const { return EvaluatePositionAtUnit(t, PathUnits::Normalized); }
  Quaternion GetRotationAtTime(float t) const { return EvaluateOrientationAtUnit(t, PathUnits::Normalized); }

  // Waypoint i in world space (no wrapping).
  Vector3 WaypointWorldPosition(int index) const { return pose_.TransformPoint(LocalWaypointPosition(index)); }

 protected:
  virtual Vector3 LocalWaypointPosition(int index) const = 0;
  virtual float WaypointRoll(int index) const = 0;
  // Outgoing and incoming Bézier handles of waypoint i, as offsets from it, in path space.
  virtual Vector3 HandleOut(int index) const = 0;
  virtual Vector3 HandleIn(int index) const = 0;
  void InvalidateDistanceCache() { cacheValid_ = false; }

 private:
  void Segment(float pos, int& a, int& b, float& t) const;
  Vector3 LocalPosition(float pos) const;
  Vector3 LocalTangent(float pos) const;
  void BuildCache() const;

  bool looped_ = false;
  PathPose pose_;
  int resolution_ = kDefaultResolution;
  mutable bool cacheValid_ = false;
  mutable std::vector<float> distances_;  // distance at native position i / resolution
};

// Waypoints carry their own tangent: the Bézier handle offset, outgoing (+tangent) and incoming (-tangent).
class WaypointPath : public PathBase {
 public:
  struct Waypoint {
    Vector3 position{0.0f};
    Vector3 tangent{0.0f};
    float roll = 0.0f;
  };

  WaypointPath() = default;
  explicit WaypointPath(std::vector<Waypoint> waypoints, bool looped = false);
  const std::vector<Waypoint>& waypoints() const { return waypoints_; }
  void SetWaypoints(std::vector<Waypoint> waypoints);
  int WaypointCount() const override { return static_cast<int>(waypoints_.size()); }

 protected:
  Vector3 LocalWaypointPosition(int index) const override;
  float WaypointRoll(int index) const override;
  Vector3 HandleOut(int index) const override;
  Vector3 HandleIn(int index) const override;

 private:
  std::vector<Waypoint> waypoints_;
};

// Waypoints carry only position and roll; the curve is smoothed through them with Catmull-Rom
// handles (a sixth of the chord between the neighbours; an open path's ends use themselves).
class SmoothPath : public PathBase {
 public:
  struct Waypoint {
    Vector3 position{0.0f};
    float roll = 0.0f;
  };

  SmoothPath() = default;
  explicit SmoothPath(std::vector<Waypoint> waypoints, bool looped = false);
  const std::vector<Waypoint>& waypoints() const { return waypoints_; }
  void SetWaypoints(std::vector<Waypoint> waypoints);
  int WaypointCount() const override { return static_cast<int>(waypoints_.size()); }

 protected:
  Vector3 LocalWaypointPosition(int index) const override;
  float WaypointRoll(int index) const override;
  Vector3 HandleOut(int index) const override;
  Vector3 HandleIn(int index) const override;

 private:
  Vector3 Neighbour(int index) const;
  std::vector<Waypoint> waypoints_;
};

}  // namespace Engine
