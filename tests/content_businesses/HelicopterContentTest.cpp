#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "LocationSceneFixture.h"
#include "content/Scenes.h"
#include "engine/nav/NavMesh.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"

namespace ContentTests {
namespace {

using Core::TrafficSystem::HelicopterMountSpot;

class HelicopterContentTest : public LocationSceneTest {
 protected:
  void RegisterScenes() override {
    static bool registered = false;
    if (!registered) Content::RegisterScenes();
    registered = true;
  }
};

TEST_F(HelicopterContentTest, EveryPadHasItsOwnIdAndEachIslandHasANavigationMeshUnderItsPadReachedOnlyByAir) {
  Orvanta::remoteConfig() = ContentTest::ShippedGameConfig();
  Engine::SceneManager::LoadScene(Content::kCityScene);
  Step(2);
  const auto pads = Engine::FindObjectsOfType<HelicopterMountSpot>(true);
  std::set<std::string> ids;
  std::map<IslandTypes, Engine::Vector3> grounds;
  for (const auto& pad : pads) {
    SCOPED_TRACE(pad->UniqueID());
    EXPECT_TRUE(ids.insert(pad->UniqueID()).second) << "each pad's id is its own";
    ASSERT_TRUE(pad->playerSpawnpoint);
    EXPECT_EQ(pad->playerSpawnpoint->IslandType(), pad->IslandType()) << "placed on its island before the pads start";
    Engine::NavMeshHit hit;
    ASSERT_TRUE(Engine::NavMesh::SamplePosition(pad->playerSpawnpoint->transform()->position(), hit, 0.5f,
                                                Engine::NavMesh::AllAreas));
    grounds[pad->IslandType()] = hit.position;
    EXPECT_TRUE(pad->helicopterMountArea && pad->helicopterMountAreaFillHelper && pad->helicopterSpotTarget &&
                pad->helicopterCollider && pad->groundSmokeParticle && pad->groundWindParticle);
  }
  ASSERT_EQ(grounds.size(), 2u);
  ASSERT_TRUE(grounds.count(IslandTypes::Island_A) && grounds.count(IslandTypes::Island_B));
  const Engine::Vector3 a = grounds[IslandTypes::Island_A];
  Engine::NavMeshPath path;
  Engine::NavMesh::CalculatePath(a, grounds[IslandTypes::Island_B], Engine::NavMesh::AllAreas, path);
  EXPECT_NE(path.status, Engine::NavMeshPathStatus::PathComplete) << "no walk joins the islands";
  // The street's start reaches the first island's pad on foot.
  Engine::NavMesh::CalculatePath(Engine::Vector3(0.0f), a, Engine::NavMesh::AllAreas, path);
  EXPECT_EQ(path.status, Engine::NavMeshPathStatus::PathComplete);
}

}  // namespace
}  // namespace ContentTests
