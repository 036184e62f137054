// The city's arrival bus: its paths run on the city's ground, the player is put down on the
// navigation mesh, and the scene brings the bus to the drop point and away along its lane.
#include <gtest/gtest.h>

#include "LocationSceneFixture.h"
#include "content/City.h"
#include "content/IntroBus.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "game/Core/TrafficSystem/Bus/Bus.h"
#include "game/Core/TrafficSystem/Bus/BusController.h"
#include "test_support/HeroBuilder.h"

namespace ContentTests {
namespace {

using Core::TrafficSystem::Bus;
using Core::TrafficSystem::BusController;
using Engine::Vector3;

class IntroBusContentTest : public LocationSceneTest {
 protected:
  void RegisterScenes() override {
    if (!Engine::SceneManager::IsRegistered(Content::kCityScene))
      Engine::SceneManager::Register(Content::kCityScene, Content::BuildCityScene);
    // The rider's stats, for a player made here.
    static bool registered = false;
    if (!registered)
      Engine::Assets::AssetRegistry::RegisterDataAsset<Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder>(
          "T/PlayerStats", [](auto&) {});
    registered = true;
  }
  void LoadCity() {
    Engine::SceneManager::LoadScene(Content::kCityScene);
    Step(2);
    scene = Engine::FindObjectOfType<BusController>(true);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->bus && scene->playerSpawn);
  }
  static bool OnGround(const Vector3& at) {
    return Engine::Physics::Raycast(at + Vector3(0.0f, 2.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), 3.0f);
  }

  Engine::Ptr<BusController> scene;
};

TEST_F(IntroBusContentTest, ThePathsRunOnTheCityGroundAndTheDropPointIsOnTheNavigationMesh) {
  LoadCity();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(scene->bus->gameObject()->activeSelf()) << "hidden until the arrival scene";
  for (const auto* path : {&scene->enterScenePath, &scene->leaveScenePath}) {
    const auto points = path->GetPath();
    ASSERT_GE(points.size(), 2u);
    EXPECT_TRUE(OnGround(points.front())) << points.front().x << ", " << points.front().z;
    EXPECT_TRUE(OnGround(points.back())) << points.back().x << ", " << points.back().z;
  }
  // Where the bus stops, it leaves from.
  EXPECT_EQ(scene->enterScenePath.GetPath().back(), scene->leaveScenePath.GetPath().front());
  Engine::NavMeshHit hit;
  const Vector3 drop = scene->playerSpawn->position();
  ASSERT_TRUE(Engine::NavMesh::SamplePosition(drop, hit, 0.5f, Engine::NavMesh::AllAreas));
  EXPECT_LT(Engine::Distance(hit.position, drop), 0.1f);
}

TEST_F(IntroBusContentTest, TheSceneBringsTheBusToTheDropPointAndAwayAgain) {
  LoadCity();
  if (HasFatalFailure()) return;
  auto hero = TestSupport::BuildHero([](Engine::GameObject&) {});
  const Vector3 stop = scene->enterScenePath.GetPath().back();
  const Vector3 end = scene->leaveScenePath.GetPath().back();
  int completed = 0;
  Vector3 arrivedAt{0.0f};
  scene->bus->OnMoveComplete.Add([&](Bus* bus) {
    if (++completed == 1) arrivedAt = bus->transform()->position();
  });
  scene->PlayStartScene(hero.get(), nullptr);
  EXPECT_TRUE(scene->bus->gameObject()->activeSelf());
  EXPECT_FALSE(hero->gameObject()->activeSelf()) << "the player rides hidden";
  ASSERT_TRUE(RunUntil([&] { return completed >= 1; }, 10.0)) << "the bus arrives";
  EXPECT_LT(Engine::Distance(arrivedAt, stop), 0.05f);
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  EXPECT_LT(Engine::Distance(hero->transform()->position(), scene->playerSpawn->position()), 0.05f)
      << "the player is out at the drop point";
  ASSERT_TRUE(RunUntil([&] { return completed >= 2; }, 10.0)) << "the bus leaves";
  EXPECT_FALSE(scene->bus->gameObject()->activeSelf());
  EXPECT_LT(Engine::Distance(scene->bus->transform()->position(), end), 0.05f);
}

}  // namespace
}  // namespace ContentTests
