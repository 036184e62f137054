#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// `height` is end to end (at least twice the radius); `direction` is the axis: 0 x, 1 y, 2 z.
class CapsuleCollider : public Collider {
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
  float height() const { return height_; }
  void SetHeight(float h) {
    height_ = h;
    ShapeChanged();
  }
  int direction() const { return direction_; }
  void SetDirection(int axis) {
    direction_ = axis;
    ShapeChanged();
  }

  ColliderShape WorldShape() const override;

 protected:
  Vector3 LocalCenter() const override { return center_; }

 private:
  Vector3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace Engine
