// Trigger pairs answer "overlapping or not" with a plain overlap test. Two Bullet worlds side by
// side, one with Bullet's general convex algorithm (contact points kept from step to step, read the
// way the physics system reads them) and one with the overlap test, follow the same random walks:
// the answers must agree except within a hair of touching.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/TriggerOverlap.h"

using Engine::PhysicsDetail::ConvexShapesOverlap;
using Engine::PhysicsDetail::TriggerOverlapAlgorithms;

namespace {

constexpr int kTriggerTag = 7;

struct PairWorld {
  explicit PairWorld(bool overlapTest, btCollisionShape* triggerShape, btCollisionShape* otherShape) {
    if (overlapTest) {
      overlap = std::make_unique<TriggerOverlapAlgorithms>(
          dispatcher, config, [](const btCollisionObject* o) { return o->getUserIndex() == kTriggerTag; });
    }
    trigger.setCollisionShape(triggerShape);
    trigger.setUserIndex(kTriggerTag);
    trigger.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    other.setCollisionShape(otherShape);
    other.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    world.addCollisionObject(&trigger);
    world.addCollisionObject(&other);
  }
  ~PairWorld() {
    world.removeCollisionObject(&other);
    world.removeCollisionObject(&trigger);
  }

  // As the physics system reads a pair: touching when any contact point is at distance 0 or less.
  bool Touching(const btTransform& triggerPose, const btTransform& otherPose) {
    trigger.setWorldTransform(triggerPose);
    other.setWorldTransform(otherPose);
    world.performDiscreteCollisionDetection();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      for (int j = 0; j < m->getNumContacts(); ++j)
        if (m->getContactPoint(j).getDistance() <= 0.0f) return true;
    }
    return false;
  }

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  std::unique_ptr<TriggerOverlapAlgorithms> overlap;
  btCollisionObject trigger;
  btCollisionObject other;
};

// Distance between the shapes with margins (negative: penetration depth).
float Gap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
  btGjkEpaSolver2::sResults r;
  if (btGjkEpaSolver2::Distance(&a, ta, &b, tb, btVector3(1, 0, 0), r)) return r.distance - a.getMargin() - b.getMargin();
  if (btGjkEpaSolver2::Penetration(&a, ta, &b, tb, btVector3(1, 0, 0), r)) return r.distance;
  return 0.0f;
}

std::unique_ptr<btConvexShape> Shape(char kind) {
  switch (kind) {
    case 'b': return std::make_unique<btBoxShape>(btVector3(1.0f, 0.5f, 0.8f));
    case 's': return std::make_unique<btSphereShape>(0.6f);
    case 'c': return std::make_unique<btCapsuleShape>(0.35f, 1.1f);
    default: {
      auto hull = std::make_unique<btConvexHullShape>();
      for (float x : {-0.5f, 0.5f})
        for (float y : {-0.4f, 0.6f})
          for (float z : {-0.3f, 0.3f}) hull->addPoint(btVector3(x + 0.2f * y, y, z), false);
      hull->recalcLocalAabb();
      return hull;
    }
  }
}

// Trigger shape, other shape: every mix that goes through the general convex algorithm.
class TriggerOverlapComparison : public ::testing::TestWithParam<const char*> {};

TEST_P(TriggerOverlapComparison, AgreesWithTheGeneralAlgorithmAwayFromTouching) {
  const std::string kinds = GetParam();
  auto triggerShape = Shape(kinds[0]);
  auto otherShape = Shape(kinds[1]);
  PairWorld general(false, triggerShape.get(), otherShape.get());
  PairWorld overlap(true, triggerShape.get(), otherShape.get());

  std::mt19937 rng(11);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  const btTransform triggerPose(btQuaternion(btVector3(0.3f, 1, 0.1f).normalized(), 0.4f), btVector3(0.5f, 0, -0.2f));
  btVector3 at(2.5f, 0, 0);
  btQuaternion turn = btQuaternion::getIdentity();
  int overlapping = 0, apart = 0, differ = 0, nearTouching = 0, changes = 0;
  bool last = false;
  float worstGap = 0.0f;
  for (int step = 0; step < 4000; ++step) {
    if (step % 400 == 0) {
      at = btVector3(uniform(-2.5f, 2.5f), uniform(-2, 2), uniform(-2.5f, 2.5f));
    } else {
      // A character's pace at 50 steps a second, turning as it goes, kept near the trigger; every
      // other stretch creeps, lingering at the edges.
      const float pace = (step / 400) % 2 == 0 ? 0.06f : 0.006f;
      at += btVector3(uniform(-pace, pace), uniform(-pace, pace) * 0.5f, uniform(-pace, pace));
      at.setMax(btVector3(-2.5f, -2, -2.5f));
      at.setMin(btVector3(2.5f, 2, 2.5f));
      at = at.lerp(triggerPose.getOrigin(), 0.004f);
    }
    turn = btQuaternion(btVector3(uniform(-1, 1), 1, uniform(-1, 1)).normalized(), uniform(-0.05f, 0.05f)) * turn;
    turn.normalize();
    const btTransform otherPose(turn, at);
    const bool before = general.Touching(triggerPose, otherPose);
    const bool now = overlap.Touching(triggerPose, otherPose);
    EXPECT_EQ(now, ConvexShapesOverlap(*triggerShape, triggerPose, *otherShape, otherPose));
    (now ? overlapping : apart)++;
    if (step > 0 && now != last) ++changes;
    last = now;
    const float gap = std::fabs(Gap(*triggerShape, triggerPose, *otherShape, otherPose));
    if (gap < 0.02f) ++nearTouching;
    if (before != now) {
      ++differ;
      worstGap = std::max(worstGap, gap);
    }
  }
  // They may differ only within Bullet's contact breaking distance of touching, where the general
  // algorithm can still answer from a contact point kept from an earlier step.
  EXPECT_LE(worstGap, 0.05f) << differ << " of 4000 steps differ";
  EXPECT_LE(differ, 4000 / 50);
  // The walks cover both answers, cross between them and linger at the edge.
  EXPECT_GT(overlapping, 400);
  EXPECT_GT(apart, 400);
  EXPECT_GT(changes, 10);
  EXPECT_GT(nearTouching, 20);
  RecordProperty("differ", differ);
  RecordProperty("worst_gap_um", static_cast<int>(worstGap * 1e6f));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriggerOverlapComparison,
                         ::testing::Values("bs", "sb", "bc", "cb", "sc", "cs", "hs", "bh", "ch"),
                         [](const auto& info) { return std::string(info.param); });

// Pairs with an exact solution of their own, and pairs with no trigger, keep Bullet's algorithm.
TEST(TriggerOverlap, LeavesOtherPairsToBullet) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  TriggerOverlapAlgorithms overlap(dispatcher, config, [](const btCollisionObject* o) { return o->getUserIndex() == kTriggerTag; });
  auto box = Shape('b');
  auto sphere = Shape('s');
  btCollisionObject a, b;
  a.setCollisionShape(box.get());
  b.setCollisionShape(sphere.get());
  btCollisionObjectWrapper wa(nullptr, box.get(), &a, a.getWorldTransform(), -1, -1);
  btCollisionObjectWrapper wb(nullptr, sphere.get(), &b, b.getWorldTransform(), -1, -1);
  auto name = [&](btCollisionAlgorithm* algo) {
    std::string n = algo ? typeid(*algo).name() : "none";
    if (algo) {
      algo->~btCollisionAlgorithm();
      dispatcher.freeCollisionAlgorithm(algo);
    }
    return n;
  };
  const std::string plain = name(dispatcher.findAlgorithm(&wa, &wb, nullptr, BT_CONTACT_POINT_ALGORITHMS));
  a.setUserIndex(kTriggerTag);
  const std::string withTrigger = name(dispatcher.findAlgorithm(&wa, &wb, nullptr, BT_CONTACT_POINT_ALGORITHMS));
  EXPECT_NE(plain, withTrigger);
  EXPECT_NE(plain.find("ConvexConvex"), std::string::npos) << plain;
  btCollisionObjectWrapper wa2(nullptr, box.get(), &a, a.getWorldTransform(), -1, -1);
  btCollisionObjectWrapper wa3(nullptr, box.get(), &b, b.getWorldTransform(), -1, -1);
  EXPECT_NE(name(dispatcher.findAlgorithm(&wa2, &wa3, nullptr, BT_CONTACT_POINT_ALGORITHMS)).find("BoxBox"), std::string::npos)
      << "box pairs keep their own solution";
}

}  // namespace
