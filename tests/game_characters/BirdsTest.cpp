/*
 * Follows flocks of birds from placement to disappearance on a navigation mesh, with triggers, a
 * camera and the object pool at work. Flock and Bird spawn from templates set up by the fixture. A
 * flock looks for places out of sight, sets its birds there and then turns its area on, which
 * Settled reports. A walker in the area, or a direct Run call, sends birds off along a path; those
 * out of sight return to the pool, and the emptied flock follows. Tests control sight through the
 * camera, and the last one adds the spawner that places flocks near the hero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/Pool.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/Core/Beautify/BeautifySpawner.h"
#include "game/Core/Beautify/BirdBeautifyHome.h"
#include "game/Core/Beautify/BirdButifyController.h"
#include "game/Core/Characters/IMovableObject.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Interactions/Interactor.h"

namespace CharacterTest {
namespace {

using Core::Characters::CharacterType;
using Core::Interactions::InteractableArea;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
using Mechanics::Butify::BeautifySpawner;
using Mechanics::Butify::BirdBeautifyHome;
using Mechanics::Butify::BirdButifyController;

// The player as the flock's area sees it, walking along +x while `speed` is set.
class Walker : public Engine::Behaviour,
               public Core::Characters::IInteractableObject,
               public Core::Characters::IMovableObject {
 public:
  float speed = 0.0f;
  CharacterType Type() const override { return CharacterType::Player; }
  GameObject* SceneObject() const override { return gameObject(); }
  // An exact comparison is enough because speed is assigned directly and not worked out.
  bool IsMoving() const override { return speed != 0.0f; }
  void FixedUpdate() override {
    transform()->Translate(Vector3(speed * Engine::Time::fixedDeltaTime(), 0, 0), Engine::Space::World);
  }
};

// Two opposite corners are all the mesh has. They give it bounds 0.2 wide on each axis, and there
// are no triangles.
std::shared_ptr<Engine::Mesh> Cube() {
  auto mesh = Engine::Mesh::Create("Cube");
  mesh->SetVertices({{-0.1f, -0.1f, -0.1f}, {0.1f, 0.1f, 0.1f}});
  return mesh;
}

// A 60 x 60 walkable floor (top at y = 0), a camera that is off until a test looks, and pooled
// flock and bird templates: the flock admits the player into a unit box trigger.
class BirdsTest : public CharacterFixture {
 protected:
  void SetUp() override {
    CharacterFixture::SetUp();
    auto level = GameObject::Create("Street");
    level->AddComponent<Engine::NavMeshSurface>();
    auto floor = GameObject::Create("Floor");
    floor->transform()->SetParent(level->transform());
    floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(60, 1, 60));
    camera = GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->gameObject()->SetTag("MainCamera");
    // One test watches a bird from 1000 units away, and a nearer far plane would cut it off.
    camera->farClipPlane = 2000.0f;
    camera->SetEnabled(false);
    Step(2);

    birdTemplate = Engine::Template("test_bird", [](GameObject& root) {
      auto bird = root.AddComponent<BirdButifyController>();
      bird->visibleCheckRenderer = root.AddComponent<Engine::SkinnedMeshRenderer>();
      bird->randomMeshList = {Cube()};
      // Equal bounds leave nothing to chance, so the speed is exactly 4.
      bird->moveSpeed = {4.0f, 4.0f};
    });
    // Captures the fixture, so spawnCount is read when the builder runs. A test that wants another
    // count must set it before its first flock.
    homeTemplate = Engine::Template("test_flock", [this](GameObject& root) {
      auto home = root.AddComponent<BirdBeautifyHome>();
      home->birdTemplate = birdTemplate;
      home->birdSpawnRadius = 2.0f;
      home->birdSpawnCount = spawnCount;
      auto areaObject = GameObject::Create("Area");
      areaObject->transform()->SetParent(root.transform(), false);
      auto box = areaObject->AddComponent<Engine::BoxCollider>();
      // With a box of size 1 the area's local scale equals its width, which the first test relies
      // on.
      box->SetSize(Vector3(1, 1, 1));
      box->SetIsTrigger(true);
      auto area = areaObject->AddComponent<InteractableArea>();
      area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
      area->interactableCharacters = CharacterType::Player;
      home->interactableAreaHelper = area;
      home->visibleChecker = Probe(root.transform());
    });
  }

  // The child keeps its local pose, so the probe starts exactly at its parent's position. The
  // flock template and the spawner test both use it.
  static Ptr<Engine::MeshRenderer> Probe(Engine::Transform* parent) {
    auto probe = GameObject::Create("Probe");
    probe->transform()->SetParent(parent, false);
    probe->AddComponent<Engine::MeshFilter>()->sharedMesh = Cube();
    return probe->AddComponent<Engine::MeshRenderer>();
  }
  // Places the camera equally far above and behind the target along z, so it looks down at 45
  // degrees. A distance of 15 means about 21 units in a straight line.
  void LookAt(const Vector3& target, float distance = 15.0f) {
    const Vector3 from = target + Vector3(0, distance, -distance);
    camera->transform()->SetPositionAndRotation(from, Engine::LookRotation(Engine::Normalized(target - from)));
    camera->SetEnabled(true);
  }
  Ptr<BirdBeautifyHome> Flock(const Vector3& at) {
    auto home = Engine::Pool::Spawn<BirdBeautifyHome>(homeTemplate, at, Engine::Quat::identity);
    // Attached before Init and SpawnBird, so a flock that gives up is counted however early that
    // happens.
    home->OnDespawn.Add([this](BirdBeautifyHome*) { ++flockDespawns; });
    home->Init();
    home->SpawnBird();
    return home;
  }
  Ptr<BirdButifyController> Bird(const Vector3& at) {
    auto bird = Engine::Pool::Spawn<BirdButifyController>(birdTemplate, at, Engine::Quat::identity);
    bird->Init();
    return bird;
  }
  // Uses the area's active flag as the sign that placement is done. It turns false again when the
  // flock is scared off, so it describes the present state and not whether the flock ever settled.
  bool Settled(const BirdBeautifyHome& home) {
    return home.interactableAreaHelper->gameObject()->activeSelf();
  }

  Ptr<Engine::Camera> camera;
  Engine::Template birdTemplate;
  Engine::Template homeTemplate;
  int flockDespawns = 0;
  // The upper bound is left out, so {3, 4} gives exactly three birds.
  Engine::Vector2Int spawnCount{3, 4};
};

TEST_F(BirdsTest, WalkingIntoAFlockScaresItsBirdsOffAndTheyVanishOnceOutOfSight) {
  auto home = Flock(Vector3(0, 0, 0));
  EXPECT_FALSE(Settled(*home));  // placed with its area off
  ASSERT_TRUE(RunUntil([&] { return Settled(*home); }, 10.0));
  ASSERT_EQ(home->spawnedBird.size(), 3u);
  float farthest = 0.0f;
  for (size_t i = 0; i < 3; ++i) {
    const Vector3 p = home->spawnedBird[i]->transform()->position();
    EXPECT_NEAR(p.y, 0.0f, 0.2f);  // on the navigation mesh
    farthest = std::max(farthest, Engine::Distance(p, home->transform()->position()));
    for (size_t j = i + 1; j < 3; ++j) {
      EXPECT_GE(Engine::Distance(p, home->spawnedBird[j]->transform()->position()), 1.0f);
    }
  }
  // The area is sized to reach the outermost bird: if that one sits 1.5 from the centre, the scale
  // is 3.
  EXPECT_NEAR(home->interactableAreaHelper->transform()->localScale().x, 2.0f * farthest, 1e-4f);
  // A copy, since the flock empties its own list as the birds leave and the test still needs them
  // afterwards.
  const std::vector<Ptr<BirdButifyController>> birds = home->spawnedBird;
  std::vector<Vector3> perches;
  for (const auto& bird : birds) perches.push_back(bird->transform()->position());

  LookAt(Vector3(0, 0, 0));
  auto walkerObject = GameObject::Create("Player");
  walkerObject->transform()->SetPosition(Vector3(-8, 0, 0));
  walkerObject->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
  auto walker = walkerObject->AddComponent<Walker>();
  walkerObject->AddComponent<Core::Interactions::Interactor>()->Init(walker.get());
  // Covers the 8 units to the flock's centre in 1.6 s, well within the 3 s allowed.
  walker->speed = 5.0f;
  ASSERT_TRUE(RunUntil([&] { return birds[0]->IsFlying(); }, 3.0));
  // The wait ended on the first bird alone. No time passes before the loop below, so the others
  // must have taken off together with it.
  walker->speed = 0.0f;
  for (const auto& bird : birds) {
    EXPECT_TRUE(bird->IsFlying());
    EXPECT_EQ(bird->runPathPoints.size(), 50u);
    EXPECT_EQ(bird->agressor.get(), walkerObject->transform());
  }
  EXPECT_FALSE(Settled(*home));

  // Still in sight: they keep flying and climbing.
  Advance(0.5);
  for (size_t i = 0; i < birds.size(); ++i) {
    EXPECT_TRUE(Engine::Pool::IsSpawned(birds[i]->gameObject()));
    EXPECT_GT(birds[i]->transform()->position().y, perches[i].y);
    EXPECT_GT(Engine::Distance(birds[i]->transform()->position(), perches[i]), 1.0f);
  }
  EXPECT_EQ(flockDespawns, 0);

  // The camera looks away: within the watch's 0.1 s every bird and then the flock are gone.
  camera->SetEnabled(false);
  // Barely longer than the 0.1 s interval, so a bird that needed a second check would still be
  // there.
  Advance(0.12);
  for (const auto& bird : birds) EXPECT_FALSE(Engine::Pool::IsSpawned(bird->gameObject()));
  EXPECT_TRUE(home->spawnedBird.empty());
  EXPECT_EQ(flockDespawns, 1);
  EXPECT_FALSE(Engine::Pool::IsSpawned(home->gameObject()));
}

TEST_F(BirdsTest, AFlockHasFromTheLeastUpToOneBelowTheMostBirds) {
  spawnCount = {2, 5};
  std::vector<Ptr<BirdBeautifyHome>> flocks;
  // Spaced 6 apart, the eight flocks run from x = -21 to x = 21. With a radius of 2 they stay
  // clear of each other and of the floor's edge at 30.
  for (int i = 0; i < 8; ++i) flocks.push_back(Flock(Vector3(-21.0f + 6.0f * static_cast<float>(i), 0, 0)));
  ASSERT_TRUE(RunUntil([&] { for (auto& f : flocks) if (!Settled(*f)) return false; return true; }, 20.0));
  for (const auto& f : flocks) {
    EXPECT_GE(f->spawnedBird.size(), 2u);
    EXPECT_LE(f->spawnedBird.size(), 4u);
  }
}

TEST_F(BirdsTest, AFlockWhoseEveryCandidateIsInSightPlacesNoBirdAndDespawns) {
  // From this far the whole spawn radius of 2 lies in view, so no candidate can pass.
  LookAt(Vector3(0, 0, 0), 40.0f);
  auto home = Flock(Vector3(0, 0, 0));
  Advance(4.0);  // three searches of four frames, a second after each
  EXPECT_TRUE(home->spawnedBird.empty());
  EXPECT_EQ(flockDespawns, 1);
  EXPECT_FALSE(Engine::Pool::IsSpawned(home->gameObject()));
}

TEST_F(BirdsTest, TakeOffClimbsAwayFromTheAggressor) {
  struct Case {
    const char* what;
    Vector3 aggressor;
    // At t = 0.4 the ratio is 0.6 / 0.4 = 1.5 and at t = 0.8 it is 0.2 / 0.8 = 0.25, so the range
    // 0.2 to 1.6 holds both with some room for jitter.
    float minRatio, maxRatio;  // horizontal over vertical travel of the last point
    // An aggressor at x = -1 makes +x the way out, so a clearly positive x shows the bird fled the
    // right way. From the same spot there is no such direction, and -2 merely allows for jitter.
    float minX;
  };
  // Level-away part (1 - t) against the climb t, t in 0.4..0.8, plus a unit of jitter per point.
  const std::vector<Case> cases = {
      {"from the side", Vector3(-1, 0, 0), 0.2f, 1.6f, 10.0f},
      {"from the same spot", Vector3(0, 0, 0), 0.0f, 0.05f, -2.0f},
  };
  for (const Case& c : cases) {
    auto bird = Bird(Vector3(0, 0, 0));
    auto scarer = GameObject::Create("Scarer");
    scarer->transform()->SetPosition(c.aggressor);
    bird->Run(scarer->transform());
    ASSERT_EQ(bird->runPathPoints.size(), 50u) << c.what;
    const Vector3 last = bird->runPathPoints.back();
    const float horizontal = std::sqrt(last.x * last.x + last.z * last.z);
    EXPECT_GT(last.y, 50.0f) << c.what;
    EXPECT_GE(horizontal / last.y, c.minRatio) << c.what;
    EXPECT_LE(horizontal / last.y, c.maxRatio) << c.what;
    EXPECT_GE(last.x, c.minX) << c.what;
    // Sent back by hand, because no time passes in this test and the bird would not leave by
    // itself.
    Engine::Pool::Despawn(bird->gameObject());
  }
}

TEST_F(BirdsTest, ABirdOutOfSightGoesAtOnceAndOneInSightAtTheEndOfItsPath) {
  struct Case {
    bool inSight;
    double minTime, maxTime;
  };
  double gone = -1.0;
  Vector3 lastPoint;
  // Out of sight, the bird must go at the first check after 0.1 s, not earlier. In sight, it must
  // fly its whole path, which takes over a second even at speed 40, as the path climbs more than
  // 50 units.
  for (const Case& c : {Case{false, 0.09, 0.15}, Case{true, 1.0, 10.0}}) {
    gone = -1.0;
    auto bird = Bird(Vector3(0, 0, 0));
    bird->moveSpeed = {40.0f, 40.0f};
    if (c.inSight) {
      // From so far back the entire climb stays in view, so the bird is not taken for out of sight
      // on its way.
      camera->transform()->SetPositionAndRotation(Vector3(0, 60, -1000), Engine::Quat::identity);
      camera->SetEnabled(true);
    }
    const double start = Engine::Time::time();
    bird->OnDespawn.Add([&](BirdButifyController* b) {
      gone = Engine::Time::time() - start;
      // Taken inside the callback, while the bird is still where it ended; a pooled object may be
      // moved later.
      lastPoint = b->transform()->position();
    });
    // Null is accepted: with nobody to flee from, the bird still gets a path.
    bird->Run(nullptr);
    const Vector3 pathEnd = bird->runPathPoints.back();
    ASSERT_TRUE(RunUntil([&] { return gone >= 0.0; }, 20.0)) << "in sight " << c.inSight;
    EXPECT_GE(gone, c.minTime) << "in sight " << c.inSight;
    EXPECT_LE(gone, c.maxTime) << "in sight " << c.inSight;
    if (c.inSight) {
      EXPECT_LT(Engine::Distance(lastPoint, pathEnd), 0.01f);
    }
    camera->SetEnabled(false);
  }
}

TEST_F(BirdsTest, TheSpawnerPlacesSpacedFlocksNearTheHeroUpToItsLimit) {
  auto heroObject = GameObject::Create("Hero");
  // Away from the origin, where the spawner stands, so the two possible centres of the search
  // differ.
  heroObject->transform()->SetPosition(Vector3(3, 0, 2));
  auto hero = heroObject->AddComponent<Core::Characters::Player::Hero>();
  auto spawnerObject = GameObject::Create("Birds");
  auto spawner = spawnerObject->AddComponent<BeautifySpawner>();
  spawner->birdButifyHomeTemplate = homeTemplate;
  spawner->birdSpawnTimeout = {0.5f, 1.0f};
  spawner->maxSpawnedBirdHome = 2;
  spawner->birdSpawnRadius = 8.0f;
  spawner->playerController = hero;
  spawner->visibleChecker = Probe(spawnerObject->transform());
  // Waits between spawns last at most 1 s, so 30 s would be plenty for a third flock if the limit
  // of 2 were not kept.
  Advance(30.0);
  ASSERT_EQ(spawner->spawnedBirdHome.size(), 2u);
  const auto& a = spawner->spawnedBirdHome[0];
  const auto& b = spawner->spawnedBirdHome[1];
  EXPECT_GE(Engine::Distance(a->transform()->position(), b->transform()->position()), a->birdSpawnRadius);
  for (const auto& home : spawner->spawnedBirdHome) {
    const Vector3 p = home->transform()->position();
    // Measured on the ground plane from the hero at x = 3, z = 2, with a little room for rounding.
    EXPECT_LE(std::hypot(p.x - 3.0f, p.z - 2.0f), 8.0f + 0.01f);
    EXPECT_EQ(home->transform()->parent(), spawnerObject->transform());
  }

  // In sight of the camera nothing new is placed; a scared-off flock frees its place.
  LookAt(Vector3(3, 0, 2), 60.0f);
  // Loops over a copy, so the walk is not disturbed if the flock changes its list while birds take
  // off.
  for (auto& bird : std::vector<Ptr<BirdButifyController>>(a->spawnedBird)) bird->Run(heroObject->transform());
  camera->SetEnabled(false);
  Advance(0.2);
  EXPECT_EQ(spawner->spawnedBirdHome.size(), 1u);
  LookAt(Vector3(3, 0, 2), 60.0f);
  // Ten seconds cover many spawn waits, so the count stays at 1 because of the camera and not
  // because of the timer.
  Advance(10.0);
  EXPECT_EQ(spawner->spawnedBirdHome.size(), 1u);
  camera->SetEnabled(false);
  // Once nothing is in sight, the free place must be filled again.
  ASSERT_TRUE(RunUntil([&] { return spawner->spawnedBirdHome.size() == 2u; }, 10.0));
}

}  // namespace
}  // namespace CharacterTest
