#pragma once
// A trigger needs to know only whether two shapes overlap. Bullet's general convex pair algorithm
// also works out penetration depth and keeps contact points from step to step; pairs in which a
// trigger meets another convex shape go through a plain overlap test instead (GJK distance only).
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace Engine::PhysicsDetail {

// Whether two convex shapes at these poses overlap or touch, their margins included.
bool ConvexShapesOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                         const btTransform& poseB);

// Installs the overlap test on `dispatcher` for the shape pairs that would use Bullet's general
// convex pair algorithm (box, sphere, capsule and convex hull mixed; capsule pairs keep their exact
// solution), when `isTrigger` holds for either object; other pairs keep their algorithm. The pair's
// manifold then holds one point at distance 0 or less while the shapes overlap and none otherwise.
// Lives at least as long as the dispatcher uses it.
class TriggerOverlapAlgorithms {
 public:
  using IsTrigger = bool (*)(const btCollisionObject*);
  TriggerOverlapAlgorithms(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config, IsTrigger isTrigger);
  ~TriggerOverlapAlgorithms();
  TriggerOverlapAlgorithms(const TriggerOverlapAlgorithms&) = delete;
  TriggerOverlapAlgorithms& operator=(const TriggerOverlapAlgorithms&) = delete;

 private:
  std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> funcs_;
};

}  // namespace Engine::PhysicsDetail
