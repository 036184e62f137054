#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// Triangle mesh for static geometry; `convex` uses the hull of the vertices instead (the only form
// that moves with a dynamic body).
class MeshCollider : public Collider {
 public:
  std::shared_ptr<const CollisionMesh> sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
  }
  bool convex() const { return convex_; }
  void SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
  }

  ColliderShape WorldShape() const override;

 protected:
  Vector3 LocalCenter() const override { return Vector3(0.0f); }

 private:
  std::shared_ptr<const CollisionMesh> mesh_;
  bool convex_ = false;
};

}  // namespace Engine
