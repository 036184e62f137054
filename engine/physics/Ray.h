#pragma once
// A ray (origin and unit direction) and what a physics query reports about a hit.
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};

  Ray() = default;
  Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Normalized(d)) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;
  Ptr<Collider> collider;

  Transform* transform() const;
  Ptr<Rigidbody> rigidbody() const;
};

// Whether a query sees trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace Engine
