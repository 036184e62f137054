#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
  }
  Vector3 size() const { return size_; }
  void SetSize(const Vector3& s) {
    size_ = s;
    ShapeChanged();
  }

  ColliderShape WorldShape() const override;

 protected:
  Vector3 LocalCenter() const override { return center_; }

 private:
  Vector3 center_{0.0f};
  Vector3 size_{1.0f};
};

}  // namespace Engine
