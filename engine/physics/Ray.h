#pragma once
// What a physics query reports about a hit (the ray itself is engine/math/Ray.h).
#include "engine/core/Object.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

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
