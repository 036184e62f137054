/*
 * Declares the static entry points to physics, with the defaults that decide what a plain query
 * sees. Casts and CheckSphere start from DefaultRaycastLayers, which leaves out layer 2, while the
 * two Overlap calls start from AllLayers. So CheckSphere can answer false where OverlapSphere,
 * given the same sphere and no mask, returns a collider on layer 2. UseGlobal leaves the choice
 * about triggers to queriesHitTriggers.
 */
#pragma once
// Static physics calls on the current world, in the engine's usual style.
#include <limits>
#include <vector>

#include "engine/physics/Layers.h"
#include "engine/physics/Ray.h"
#include "engine/math/Quaternion.h"

namespace Engine {

class Collider;
class PhysicsSystem;

class Physics {
 public:
  // The default cast length; the system cuts it to 1e5 units, so nothing farther away is found.
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static PhysicsSystem& System();

  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // Brings the simulation up to date with transforms and colliders changed since the last step.
  static void SyncTransforms();

  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      int layerMask = Layers::DefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // On a miss, hit keeps its former contents.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = Layers::DefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = Layers::DefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Nearest first, with one hit per collider even when the ray crosses several triangles of a
  // mesh.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = Layers::DefaultRaycastLayers,
                                            QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Colliders that the sphere already overlaps at its start are left out.
  static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                         int layerMask = Layers::DefaultRaycastLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                               int layerMask = Layers::DefaultRaycastLayers,
                                               QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Ordered by distance from the centre, nearest first.
  static std::vector<Ptr<Collider>> OverlapSphere(const Vector3& center, float radius, int layerMask = Layers::AllLayers,
                                                  QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static std::vector<Ptr<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                               const Quaternion& orientation = Quat::identity,
                                               int layerMask = Layers::AllLayers,
                                               QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(const Vector3& center, float radius, int layerMask = Layers::DefaultRaycastLayers,
                          QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // The point of `collider` nearest to `point`.
  static Vector3 ClosestPoint(const Vector3& point, const Collider& collider);
};

}  // namespace Engine
