#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "test_support/WorldFixture.h"

using namespace Engine;

namespace {

// Writes every contact callback it receives as "<event> <other object>".
class Recorder : public Component {
 public:
  std::vector<std::string> events;
  bool stays = false;
  void OnTriggerEnter(Collider* o) override { events.push_back("enter " + o->gameObject()->name()); }
  void OnTriggerStay(Collider* o) override {
    if (stays) events.push_back("stay " + o->gameObject()->name());
  }
  void OnTriggerExit(Collider* o) override { events.push_back("exit " + o->gameObject()->name()); }
  void OnCollisionEnter(Collider* o) override { events.push_back("hit " + o->gameObject()->name()); }
};

// Walks along +x at a fixed speed in FixedUpdate.
class Walker : public Component {
 public:
  float speed = 0.0f;
  void FixedUpdate() override { transform()->Translate(Vector3(speed * Time::fixedDeltaTime(), 0, 0), Space::World); }
};

class PhysicsTest : public TestSupport::WorldTest {
 protected:
  Ptr<GameObject> Box(const std::string& name, Vector3 pos, Vector3 size, bool trigger = false, int layer = 0) {
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->SetLayer(layer);
    auto box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
  }
  // A character as the game builds one: a trigger sphere on a kinematic body.
  Ptr<GameObject> Character(const std::string& name, Vector3 pos, int layer = 0) {
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->SetLayer(layer);
    auto s = go->AddComponent<SphereCollider>();
    s->SetRadius(0.5f);
    s->SetIsTrigger(true);
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    return go;
  }
};

TEST_F(PhysicsTest, CharacterWalkingThroughTriggerGetsEnterStaysExitOnBothSides) {
  auto area = Box("Area", Vector3(0, 0, 0), Vector3(2, 1, 2), true);
  auto areaLog = area->AddComponent<Recorder>();
  areaLog->stays = true;
  auto hero = Character("Hero", Vector3(-3, 0, 0));
  auto heroLog = hero->AddComponent<Recorder>();
  hero->AddComponent<Walker>()->speed = 5.0f;
  Advance(1.5);

  // Overlap while |x| < 1.5: 3 units at 5 u/s is 0.6 s, about 30 fixed steps.
  auto& ev = areaLog->events;
  ASSERT_GE(ev.size(), 3u);
  EXPECT_EQ(ev.front(), "enter Hero");
  EXPECT_EQ(ev.back(), "exit Hero");
  for (size_t i = 1; i + 1 < ev.size(); ++i) EXPECT_EQ(ev[i], "stay Hero");
  EXPECT_NEAR(static_cast<double>(ev.size() - 2), 29.0, 2.0);
  EXPECT_EQ(heroLog->events, (std::vector<std::string>{"enter Area", "exit Area"}));
}

TEST_F(PhysicsTest, StandingStillIsReportedOnceAndStaticPairsNever) {
  auto area = Box("Area", Vector3(0), Vector3(2), true);
  auto log = area->AddComponent<Recorder>();
  Box("Floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));  // static beside a static trigger: no events
  Character("Hero", Vector3(0.2f, 0, 0));
  Advance(2.0);
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter Hero"}));
}

// Writes the enters it receives, under its tag, into a log shared with its siblings.
class TaggedLog : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void OnTriggerEnter(Collider* o) override { log->push_back(tag + " " + o->gameObject()->name()); }
};

// Runs its action once, on the first enter it receives.
class OnFirstEnter : public Component {
 public:
  std::function<void()> action;
  void OnTriggerEnter(Collider*) override {
    if (!action) return;
    auto run = std::move(action);
    action = nullptr;
    run();
  }
};

// A receiver takes its turn only while it still stands: one destroyed at once by an earlier receiver
// ends the event for the rest of its object, one added meanwhile waits for the next event, and a
// destruction elsewhere or one left to the frame's end changes nothing.
TEST_F(PhysicsTest, AnEventReachesTheReceiversStillStandingWhenTheirTurnComes) {
  struct Case {
    const char* name;
    std::function<void(GameObject& area, TaggedLog& next, GameObject& elsewhere)> act;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {"nothing happens", [](GameObject&, TaggedLog&, GameObject&) {}, {"next Hero", "last Hero"}},
      {"an object elsewhere destroyed at once", [](GameObject&, TaggedLog&, GameObject& elsewhere) { Object::DestroyImmediate(&elsewhere); },
       {"next Hero", "last Hero"}},
      {"the next receiver destroyed at once", [](GameObject&, TaggedLog& next, GameObject&) { Object::DestroyImmediate(&next); }, {}},
      {"the next receiver destroyed at the frame's end", [](GameObject&, TaggedLog& next, GameObject&) { Object::Destroy(&next); },
       {"next Hero", "last Hero"}},
      {"a receiver added", [](GameObject& area, TaggedLog& next, GameObject&) {
         auto added = area.AddComponent<TaggedLog>();
         added->log = next.log;
         added->tag = "added";
       },
       {"next Hero", "last Hero"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    std::vector<std::string> log;
    auto area = Box("Area", Vector3(0), Vector3(2), true);
    auto first = area->AddComponent<OnFirstEnter>();
    auto next = area->AddComponent<TaggedLog>();
    auto last = area->AddComponent<TaggedLog>();
    next->log = last->log = &log;
    next->tag = "next";
    last->tag = "last";
    auto elsewhere = GameObject::Create("Elsewhere");
    first->action = [&c, area = area.get(), next = next.get(), elsewhere = elsewhere.get()] { c.act(*area, *next, *elsewhere); };
    Character("Hero", Vector3(0));
    Step(3);
    EXPECT_EQ(log, c.log);
  }
}

// Switching off the area (object or collider) forgets its contacts without exit; switching it on
// again reports the character standing in it as a new enter.
TEST_F(PhysicsTest, SwitchingOffSendsNoExitAndSwitchingOnReEnters) {
  for (bool viaObject : {true, false}) {
    SCOPED_TRACE(viaObject ? "SetActive" : "collider enabled");
    NewWorld();
    auto area = Box("Area", Vector3(0), Vector3(2), true);
    auto hero = Character("Hero", Vector3(0));
    auto log = hero->AddComponent<Recorder>();
    Step(3);
    auto toggle = [&](bool on) {
      if (viaObject) area->SetActive(on);
      else area->GetComponent<BoxCollider>()->SetEnabled(on);
    };
    toggle(false);
    Step(3);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Area"}));
    toggle(true);
    Step(3);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Area", "enter Area"}));
    EXPECT_EQ(world->System<PhysicsSystem>().contactPairCount(), 1u);
  }
}

TEST_F(PhysicsTest, TriggerScaledUpFromZeroCatchesCharacterWhenItReachesIt) {
  auto area = Box("Area", Vector3(0), Vector3(2), true);
  area->transform()->SetLocalScale(Vector3(0));
  auto log = area->AddComponent<Recorder>();
  Character("Hero", Vector3(0.9f, 0, 0));  // sphere reaches x = 0.4
  Step(3);
  EXPECT_TRUE(log->events.empty());
  area->transform()->SetLocalScale(Vector3(0.3f));  // box reaches 0.3: still apart
  Step(3);
  EXPECT_TRUE(log->events.empty());
  area->transform()->SetLocalScale(Vector3(0.5f));
  Step(3);
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter Hero"}));
}

// A trigger nested two levels down is carried into a standing character by each kind of change
// that moves its world shape: the simulation must notice every one of them.
TEST_F(PhysicsTest, NestedTriggerFollowsEveryChangeAboveItAndToItsShape) {
  struct Case {
    const char* name;
    std::function<void(GameObject& top, GameObject& mid, BoxCollider& box, GameObject& other)> change;
  };
  const std::vector<Case> cases = {
      {"top moves", [](GameObject& top, GameObject&, BoxCollider&, GameObject&) { top.transform()->SetPosition({-3, 0, 0}); }},
      {"mid turns", [](GameObject&, GameObject& mid, BoxCollider&, GameObject&) { mid.transform()->SetLocalRotation(Euler(0, 180, 0)); }},
      {"mid mirrored", [](GameObject&, GameObject& mid, BoxCollider&, GameObject&) { mid.transform()->SetLocalScale({-1, 1, 1}); }},
      {"box grows", [](GameObject&, GameObject&, BoxCollider& box, GameObject&) { box.SetSize(Vector3(13)); }},
      {"box centre", [](GameObject&, GameObject&, BoxCollider& box, GameObject&) { box.SetCenter({-6, 0, 0}); }},
      {"mid reparented", [](GameObject&, GameObject& mid, BoxCollider&, GameObject& other) { mid.transform()->SetParent(other.transform(), false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    // The box sits at x = 3 + 3 = 6, 1 wide; the hero's sphere spans [-0.5, 0.5]. Each change
    // brings the box over x = 0.
    auto top = GameObject::Create("Top");
    top->transform()->SetPosition({3, 0, 0});
    auto mid = GameObject::Create("Mid");
    mid->transform()->SetParent(top->transform(), false);
    auto leaf = GameObject::Create("Area");
    leaf->transform()->SetParent(mid->transform(), false);
    leaf->transform()->SetLocalPosition({3, 0, 0});
    auto box = leaf->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    auto other = GameObject::Create("Other");
    other->transform()->SetPosition({-3, 0, 0});
    auto hero = Character("Hero", Vector3(0));
    auto log = hero->AddComponent<Recorder>();
    Step(3);
    ASSERT_TRUE(log->events.empty());
    c.change(*top, *mid, *box, *other);
    Step(3);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Area"}));
  }
}

TEST_F(PhysicsTest, IgnoredLayerPairsRaiseNothing) {
  LayerMask::SetLayerName(8, "Characters");
  LayerMask::SetLayerName(9, "Areas");
  EXPECT_EQ(LayerMask::NameToLayer("Areas"), 9);
  EXPECT_EQ(LayerMask::GetMask({"Characters", "Areas", "Nope"}), (1 << 8) | (1 << 9));
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);

  auto area = Box("Area", Vector3(0), Vector3(2), true, 9);
  auto log = area->AddComponent<Recorder>();
  Character("Hero", Vector3(0), 8);
  Physics::IgnoreLayerCollision(8, 9);
  Step(3);
  EXPECT_TRUE(log->events.empty());
  Physics::IgnoreLayerCollision(8, 9, false);
  Step(3);
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter Hero"}));
}

TEST_F(PhysicsTest, RaycastsHitNearestFirstAndSkipInactiveMaskedAndDistantColliders) {
  auto a = Box("A", Vector3(0, 0, 5), Vector3(1));
  auto b = Box("B", Vector3(0, 0, 10), Vector3(1), false, 3);
  auto c = Box("C", Vector3(0, 0, 15), Vector3(1), true);
  Ray ray(Vector3(0), Vector3(0, 0, 1));

  auto all = Physics::RaycastAll(ray);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider->gameObject()->name(), "A");
  EXPECT_EQ(all[1].collider->gameObject()->name(), "B");
  EXPECT_EQ(all[2].collider->gameObject()->name(), "C");
  EXPECT_NEAR(all[0].distance, 4.5f, 1e-3f);
  EXPECT_NEAR(all[0].normal.z, -1.0f, 1e-3f);

  struct Case {
    const char* name;
    float maxDistance;
    int mask;
    QueryTriggerInteraction q;
    const char* expected;  // nullptr: miss
  };
  a->SetActive(false);
  for (const Case& k : {Case{"inactive A skipped", 100, Layers::AllLayers, QueryTriggerInteraction::UseGlobal, "B"},
                        Case{"too short", 9, Layers::AllLayers, QueryTriggerInteraction::UseGlobal, nullptr},
                        Case{"mask without B", 100, ~(1 << 3), QueryTriggerInteraction::UseGlobal, "C"},
                        Case{"triggers ignored", 100, ~(1 << 3), QueryTriggerInteraction::Ignore, nullptr}}) {
    SCOPED_TRACE(k.name);
    RaycastHit hit;
    bool got = Physics::Raycast(ray, hit, k.maxDistance, k.mask, k.q);
    EXPECT_EQ(got, k.expected != nullptr);
    if (got && k.expected) {
      EXPECT_EQ(hit.collider->gameObject()->name(), k.expected);
    }
  }

  // One collider only, as a tap test does: 200 units reach it, a far one is missed.
  auto far = Box("Far", Vector3(0, 0, 250), Vector3(1));
  RaycastHit hit;
  EXPECT_TRUE(b->GetComponent<BoxCollider>()->Raycast(ray, hit, 200));
  EXPECT_FALSE(far->GetComponent<BoxCollider>()->Raycast(ray, hit, 200));
  EXPECT_FALSE(a->GetComponent<BoxCollider>()->Raycast(ray, hit, 200));
}

TEST_F(PhysicsTest, SphereCastOverlapAndClosestPoint) {
  auto wall = Box("Wall", Vector3(0, 0, 5), Vector3(4, 4, 1));
  Box("Side", Vector3(3, 0, 0), Vector3(1));
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(Ray(Vector3(0), Vector3(0, 0, 1)), 0.5f, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
  EXPECT_NEAR(hit.distance, 4.0f, 0.05f);

  auto near = Physics::OverlapSphere(Vector3(1.5f, 0, 1.5f), 3.0f);
  ASSERT_EQ(near.size(), 2u);
  EXPECT_EQ(near[0]->gameObject()->name(), "Side");
  EXPECT_TRUE(Physics::OverlapBox(Vector3(0), Vector3(1)).empty());

  auto box = wall->GetComponent<BoxCollider>();
  EXPECT_EQ(box->ClosestPoint(Vector3(0, 0, 0)), Vector3(0, 0, 4.5f));
  EXPECT_EQ(box->ClosestPoint(Vector3(1, 1, 5)), Vector3(1, 1, 5));
}

class CharacterControllerTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    floor = Box("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
    hero = GameObject::Create("Hero");
    hero->transform()->SetPosition(Vector3(0, 0.05f, 0));
    cc = hero->AddComponent<CharacterController>();
    cc->SetCenter(Vector3(0, 1, 0));
  }
  void Walk(Vector3 velocity, int frames) {
    for (int i = 0; i < frames; ++i) {
      cc->SimpleMove(velocity);
      Step();
    }
  }
  Ptr<GameObject> floor;
  Ptr<GameObject> hero;
  Ptr<CharacterController> cc;
};

TEST_F(CharacterControllerTest, FallsToTheFloorAndIsGrounded) {
  hero->transform()->SetPosition(Vector3(0, 3, 0));
  Walk(Vector3(0), 90);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(hero->transform()->position().y, 0.0f, 0.03f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallInsteadOfStopping) {
  Box("Wall", Vector3(0, 1, 2), Vector3(20, 2, 1));  // face at z = 1.5
  Walk(Vector3(0, 0, 0), 5);
  Walk(Vector3(3, 0, 3), 60);
  Vector3 p = hero->transform()->position();
  EXPECT_NEAR(p.z, 1.0f, 0.05f);  // capsule radius 0.5 against the face
  EXPECT_GT(p.x, 2.5f);           // kept moving along it
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_TRUE(cc->collisionFlags() & CollisionFlags::Sides);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToStepOffsetOnly) {
  struct Case {
    float stepHeight;
    bool climbs;
  };
  for (Case k : {Case{0.2f, true}, Case{0.6f, false}}) {
    SCOPED_TRACE(k.stepHeight);
    SetUp();
    Box("Step", Vector3(3, k.stepHeight / 2, 0), Vector3(2, k.stepHeight, 4));
    Walk(Vector3(0), 5);
    Walk(Vector3(3, 0, 0), 60);
    Vector3 p = hero->transform()->position();
    if (k.climbs) {
      EXPECT_NEAR(p.y, k.stepHeight, 0.05f);
      EXPECT_GT(p.x, 2.5f);
    } else {
      EXPECT_NEAR(p.x, 1.5f, 0.05f);
      EXPECT_NEAR(p.y, 0.0f, 0.05f);
    }
  }
}

// Standing still repeats the same ground probe every frame; the floor changing under the
// character must still be seen.
TEST_F(CharacterControllerTest, StandingCharacterFollowsTheFloorWhenItMovesOrGoes) {
  Box("Low floor", Vector3(0, -3.5f, 0), Vector3(40, 1, 40));
  Walk(Vector3(0), 30);
  ASSERT_NEAR(hero->transform()->position().y, 0.0f, 0.03f);
  floor->transform()->SetPosition(Vector3(0, -1.5f, 0));
  Walk(Vector3(0), 60);
  EXPECT_NEAR(hero->transform()->position().y, -1.0f, 0.03f);
  EXPECT_TRUE(cc->isGrounded());
  floor->SetActive(false);
  Walk(Vector3(0), 90);
  EXPECT_NEAR(hero->transform()->position().y, -3.0f, 0.03f);
  EXPECT_TRUE(cc->isGrounded());
}

TEST_F(CharacterControllerTest, DisabledControllerDoesNotMove) {
  cc->SetEnabled(false);
  EXPECT_EQ(cc->Move(Vector3(1, 0, 0)), CollisionFlags::None);
  EXPECT_EQ(hero->transform()->position(), Vector3(0, 0.05f, 0));
}

TEST_F(PhysicsTest, DynamicBallFallsRestsAndTakesImpulses) {
  Box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  auto ball = GameObject::Create("Ball");
  ball->transform()->SetPosition(Vector3(0, 2, 0));
  ball->AddComponent<SphereCollider>();
  auto rb = ball->AddComponent<Rigidbody>();
  auto log = ball->AddComponent<Recorder>();
  Advance(2.0);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
  EXPECT_EQ(log->events, (std::vector<std::string>{"hit Floor"}));

  rb->AddForce(Vector3(0, 5, 0), ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().y, 5.0f, 1e-3f);
  Step(6);
  EXPECT_GT(ball->transform()->position().y, 0.8f);

  rb->SetUseGravity(false);
  rb->SetVelocity(Vector3(0));
  ball->transform()->SetPosition(Vector3(0, 3, 0));
  Advance(0.5);
  EXPECT_NEAR(ball->transform()->position().y, 3.0f, 1e-3f);
}

TEST_F(PhysicsTest, MeshColliderIsHitAndBadIndicesAreDropped) {
  auto mesh = std::make_shared<CollisionMesh>();
  mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  mesh->triangles = {0, 2, 1, 0, 3, 2, 0, 1, 99};
  auto go = GameObject::Create("Ground");
  go->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(1, 3, 1), Vector3(0, -1, 0), hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
}

}  // namespace
