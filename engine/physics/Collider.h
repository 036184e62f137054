#pragma once
// The base of every collider. A collider takes part in physics while it is enabled and its object
// is active; it follows its transform (position, rotation and scale) at every fixed step. Trigger
// and collision callbacks go to every component of both objects involved.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Ray.h"

namespace Engine {

class PhysicsSystem;
class Rigidbody;

// Triangles for mesh colliders (indices three per triangle).
struct CollisionMesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
};

// The world-space shape a collider stands for at a moment, in its own rotated frame.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vector3 halfExtents{0.5f};  // box
  float radius = 0.5f;        // sphere, capsule
  float height = 2.0f;        // capsule, end to end
  int axis = 1;               // capsule: 0 x, 1 y, 2 z
  std::shared_ptr<const CollisionMesh> mesh;
  Vector3 meshScale{1.0f};
  bool convex = false;

  bool operator==(const ColliderShape& o) const {
    return kind == o.kind && halfExtents == o.halfExtents && radius == o.radius && height == o.height &&
           axis == o.axis && mesh == o.mesh && meshScale == o.meshScale && convex == o.convex;
  }
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();
  }

  // The rigid body this collider moves with: on its object or the nearest parent.
  Ptr<Rigidbody> attachedRigidbody() const;
  // World-space axis-aligned bounds of the current shape.
  Bounds bounds() const;
  // The point of the collider nearest to `position` (the position itself when inside).
  Vector3 ClosestPoint(const Vector3& position) const;
  Vector3 ClosestPointOnBounds(const Vector3& position) const { return bounds().ClosestPoint(position); }
  // A ray against this collider only; false for a collider that is not in the simulation.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  // Shape and pose in world space from the current transform.
  virtual ColliderShape WorldShape() const = 0;
  Vector3 WorldCenter() const;
  Quaternion WorldRotation() const;
  // Moves whenever a property of the collider that its world shape depends on is set.
  uint32_t shapeStamp() const { return shapeStamp_; }
  // Whether the simulation currently holds this collider.
  bool inSimulation() const { return handle_ != nullptr; }

 protected:
  void OnEnable() final;
  void OnDisable() final;
  // Local offset of the shape's centre before scaling.
  virtual Vector3 LocalCenter() const = 0;
  // Lossy scale with each component kept away from zero so shapes stay valid.
  Vector3 SafeScale() const;
  // For every setter of a property the world shape depends on.
  void ShapeChanged() { ++shapeStamp_; }

 private:
  friend class PhysicsSystem;
  bool isTrigger_ = false;
  void* handle_ = nullptr;  // the simulation's record of this collider
  uint64_t sequence_ = 0;   // registration order, for deterministic ordering
  uint32_t shapeStamp_ = 0;
};

}  // namespace Engine
