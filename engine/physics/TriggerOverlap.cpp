/*
 * Puts a yes-or-no GJK test into the dispatcher's table for convex pairs that involve a trigger.
 * The constructor at the end registers create functions by shape type; when Bullet needs an
 * algorithm for a pair, such a function asks isTrigger and builds either the overlap algorithm or
 * the general one. The overlap algorithm runs the test in processCollision and reports the answer
 * through a manifold it holds for its lifetime.
 */
#include "engine/physics/TriggerOverlap.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <new>

namespace Engine::PhysicsDetail {

bool ConvexShapesOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                         const btTransform& poseB) {
  btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
  // Coinciding origins give no direction to start the search from, so the x axis stands in.
  if (guess.fuzzyZero()) guess = btVector3(1, 0, 0);
  btGjkEpaSolver2::sResults result;
  // The distance between the shapes' cores; a failed or inside answer means they overlap.
  if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result)) return true;
  // The solver measures without margins, so both come off here. Two spheres of radius 0.5 (a
  // sphere's margin is its radius) with centres 0.9 apart give 0.9 - 0.5 - 0.5 = -0.1, an overlap.
  return result.distance - a.getMargin() - b.getMargin() <= 0;
}

namespace {

class OverlapAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  OverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
                   const btCollisionObjectWrapper* w1)
      : btActivatingCollisionAlgorithm(ci, w0, w1) {}
  ~OverlapAlgorithm() override {
    // The manifold belongs to the dispatcher's pool; it is null if the pair was never processed.
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                        const btDispatcherInfo&, btManifoldResult* out) override {
    if (!manifold_) manifold_ = m_dispatcher->getNewManifold(w0->getCollisionObject(), w1->getCollisionObject());
    out->setPersistentManifold(manifold_);
    // The previous step's point goes before the test, so the early return below leaves an empty
    // manifold.
    manifold_->clearManifold();
    const auto* a = static_cast<const btConvexShape*>(w0->getCollisionShape());
    const auto* b = static_cast<const btConvexShape*>(w1->getCollisionShape());
    if (!ConvexShapesOverlap(*a, w0->getWorldTransform(), *b, w1->getWorldTransform())) return;
    const btVector3 toA = w0->getWorldTransform().getOrigin() - w1->getWorldTransform().getOrigin();
    // Points from the second object towards the first. Coinciding origins cannot be normalized, so
    // up is used.
    const btVector3 normal = toA.fuzzyZero() ? btVector3(0, 1, 0) : toA.normalized();
    out->addContactPoint(normal, w1->getWorldTransform().getOrigin(), 0);
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_) manifolds.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_ = nullptr;
};

struct OverlapCreateFunc : btCollisionAlgorithmCreateFunc {
  OverlapCreateFunc(btCollisionAlgorithmCreateFunc* general, TriggerOverlapAlgorithms::IsTrigger isTrigger)
      : general(general), isTrigger(isTrigger) {}
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* w0,
                                                 const btCollisionObjectWrapper* w1) override {
    // A shared manifold means a part of a compound body: its pairs keep the general algorithm.
    if (ci.m_manifold || (!isTrigger(w0->getCollisionObject()) && !isTrigger(w1->getCollisionObject()))) {
      return general->CreateCollisionAlgorithm(ci, w0, w1);
    }
    // The dispatcher supplies the memory and later destroys the algorithm and takes the memory
    // back, hence placement new.
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(OverlapAlgorithm));
    return new (memory) OverlapAlgorithm(ci, w0, w1);
  }
  btCollisionAlgorithmCreateFunc* general;
  TriggerOverlapAlgorithms::IsTrigger isTrigger;
};

}  // namespace

TriggerOverlapAlgorithms::TriggerOverlapAlgorithms(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config,
                                                   IsTrigger isTrigger) {
  const int types[] = {BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE};
  btCollisionAlgorithmCreateFunc* general =
      config.getCollisionAlgorithmCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE);
  for (int a : types) {
    for (int b : types) {
      if (a == CAPSULE_SHAPE_PROXYTYPE && b == CAPSULE_SHAPE_PROXYTYPE) continue;
      // Pairs with a specialised algorithm in the configuration are left alone. The loops visit
      // ordered pairs, so box-sphere and sphere-box are registered separately.
      if (config.getCollisionAlgorithmCreateFunc(a, b) != general) continue;
      funcs_.push_back(std::make_unique<OverlapCreateFunc>(general, isTrigger));
      // The dispatcher keeps a raw pointer; it stays valid while funcs_ grows, because only the
      // unique_ptr moves.
      dispatcher.registerCollisionCreateFunc(a, b, funcs_.back().get());
    }
  }
}

TriggerOverlapAlgorithms::~TriggerOverlapAlgorithms() = default;

}  // namespace Engine::PhysicsDetail
