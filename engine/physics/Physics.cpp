/*
 * Passes static calls on to the PhysicsSystem of the current world and returns its answers.
 * System() looks the world up anew on each call and no reference is kept, so a call acts on
 * whichever world is current at that moment. The Raycast overloads differ in how the ray and the
 * hit reach the system, and end in the same system query. ClosestPoint bypasses the system and
 * asks the collider itself.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine {

PhysicsSystem& Physics::System() { return World::Current().System<PhysicsSystem>(); }

Vector3 Physics::gravity() { return System().gravity(); }
void Physics::SetGravity(const Vector3& g) { System().SetGravity(g); }
bool Physics::queriesHitTriggers() { return System().queriesHitTriggers; }
// A plain field that queries passing UseGlobal read as they run, so a change counts from the next
// query.
void Physics::SetQueriesHitTriggers(bool hit) { System().queriesHitTriggers = hit; }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { System().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return System().GetIgnoreLayerCollision(a, b); }
void Physics::SyncTransforms() { System().SyncTransforms(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
  // A null hit asks for yes or no alone; the system does the same search either way.
  return System().Raycast(Ray(origin, direction), nullptr, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
  return System().Raycast(Ray(origin, direction), &hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction q) {
  return System().Raycast(ray, &hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q) {
  return System().RaycastAll(ray, maxDistance, layerMask, q);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction q) {
  return System().SphereCast(ray, radius, &hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction q) {
  return System().SphereCastAll(ray, radius, maxDistance, layerMask, q);
}

std::vector<Ptr<Collider>> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                  QueryTriggerInteraction q) {
  return System().OverlapSphere(center, radius, layerMask, q);
}

std::vector<Ptr<Collider>> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                               const Quaternion& orientation, int layerMask, QueryTriggerInteraction q) {
  return System().OverlapBox(center, halfExtents, orientation, layerMask, q);
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction q) {
  // Builds the whole overlap list just to see whether it is empty, so it costs as much as
  // OverlapSphere. A radius of zero or less gives false.
  return !System().OverlapSphere(center, radius, layerMask, q).empty();
}

Vector3 Physics::ClosestPoint(const Vector3& point, const Collider& collider) { return collider.ClosestPoint(point); }

}  // namespace Engine
