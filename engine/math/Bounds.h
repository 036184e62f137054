/*
 * Keeps a box as centre and half-size and works out its corners on demand, so there is no second
 * copy to keep in step. Full sizes passed in are halved before they are stored.
 */
#pragma once
// Axis-aligned box given by centre and half-size.
#include "engine/math/Vector.h"

namespace Engine {

struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};

  Bounds() = default;
  Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetSize(const Vector3& s) { extents = s * 0.5f; }
  // Corners at 2 and 6 on an axis give an extent of 2 and a centre of 4.
  void SetMinMax(const Vector3& mn, const Vector3& mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
  }

  // Faces included.
  bool Contains(const Vector3& p) const {
    Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
  }
  // Boxes that only touch count as intersecting.
  bool Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
  }
  // A default box is a point at the origin, so growing one from there keeps the origin inside.
  void Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
  void Encapsulate(const Bounds& b) {
    Encapsulate(b.center - b.extents);
    Encapsulate(b.center + b.extents);
  }
  // The amount is added to the full size: Expand(2) turns size 4 into 6, moving each face by 1.
  void Expand(float amount) { extents += Vector3(amount * 0.5f); }
  void Expand(const Vector3& amount) { extents += amount * 0.5f; }
  Vector3 ClosestPoint(const Vector3& p) const { return glm::clamp(p, min(), max()); }
  // Zero for a point inside the box, since its closest point is itself.
  float SqrDistance(const Vector3& p) const { return SqrMagnitude(ClosestPoint(p) - p); }

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Engine
