#pragma once
// Planes and the frustum test behind "can a camera see this".
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace Engine {

struct Plane {
  Vector3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;

  Plane() = default;
  Plane(const Vector3& inNormal, const Vector3& inPoint) : normal(Normalized(inNormal)), distance(-Dot(normal, inPoint)) {}
  Plane(const Vector3& inNormal, float d) : normal(Normalized(inNormal)), distance(d) {}
  float GetDistanceToPoint(const Vector3& p) const { return Dot(normal, p) + distance; }
  bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
};

// Planes face inwards: a point inside the frustum is on the positive side of all six.
using FrustumPlanes = std::array<Plane, 6>;

namespace GeometryUtility {
// True when the box is at least partly inside (a box straddling a plane counts as inside).
inline bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds) {
  for (const Plane& p : planes) {
    Vector3 e = bounds.extents;
    float r = e.x * std::fabs(p.normal.x) + e.y * std::fabs(p.normal.y) + e.z * std::fabs(p.normal.z);
    if (p.GetDistanceToPoint(bounds.center) < -r) return false;
  }
  return true;
}
}  // namespace GeometryUtility

}  // namespace Engine
