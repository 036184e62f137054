#pragma once
// The physics of one world on Bullet: keeps a simulation object for every collider in play,
// steps it at every fixed step, reports trigger and collision contacts, and answers queries.
// Game code normally goes through the static `Physics` facade.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Ray.h"

namespace Engine {

class CharacterController;
class Collider;
class Rigidbody;

class PhysicsSystem : public WorldSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  // Physics runs before the other systems of the fixed step.
  int Order() const override { return -100; }
  void OnFixedStep(float fixedDeltaTime) override;
  void OnObjectDestroyed(Object& object) override;

  // ---- Settings ----
  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& g) { gravity_ = g; }
  bool queriesHitTriggers = true;
  // Queries first bring every collider up to its transform's current pose.
  bool autoSyncTransforms = true;
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;
  bool LayersCollide(int layer1, int layer2) const;
  void SyncTransforms();

  // ---- Queries (hits ordered by distance, ties by the colliders' order of appearance) ----
  bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask, QueryTriggerInteraction q);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q);
  bool SphereCast(const Ray& ray, float radius, RaycastHit* hit, float maxDistance, int layerMask, QueryTriggerInteraction q);
  std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask, QueryTriggerInteraction q);
  std::vector<Ptr<Collider>> OverlapSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction q);
  std::vector<Ptr<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                        int layerMask, QueryTriggerInteraction q);
  bool RaycastCollider(const Collider& collider, const Ray& ray, RaycastHit* hit, float maxDistance);

  size_t colliderCount() const;
  // Touching pairs as of the last fixed step.
  size_t contactPairCount() const;

  // ---- Used by the physics components ----
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void OnRigidbodyChanged(Rigidbody& body);
  int MoveController(CharacterController& controller, const Vector3& motion);
  // Null when the body is kinematic or not in play.
  void* DynamicBody(Rigidbody& body);

  struct Impl;

 private:
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
