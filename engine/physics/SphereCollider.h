#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// Scaled by the largest absolute component of the object's scale.
class SphereCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
  }
  float radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
  }

  ColliderShape WorldShape() const override;

 protected:
  Vector3 LocalCenter() const override { return center_; }

 private:
  Vector3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace Engine
