#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "test_support/WorldFixture.h"

using namespace Engine;

namespace {

Ptr<GameObject> Box(GameObject& root, const std::string& name, Vector3 pos, Vector3 size) {
  auto go = GameObject::Create(name);
  go->transform()->SetParent(root.transform());
  go->transform()->SetPosition(pos);
  go->AddComponent<BoxCollider>()->SetSize(size);
  return go;
}

// A 20 x 20 floor (top at y = 0) with a wall across the middle, x = -1..1, z = -6..6.
Ptr<GameObject> BuildLevel(int tileSize = 64) {
  auto root = GameObject::Create("Level");
  root->AddComponent<NavMeshSurface>()->tileSize = tileSize;
  Box(*root, "Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  Box(*root, "Wall", Vector3(0, 1, 0), Vector3(2, 2, 12));
  return root;
}

Ptr<NavMeshObstacle> Obstacle(Vector3 at, Vector3 size) {
  auto go = GameObject::Create("Obstacle");
  go->transform()->SetPosition(at);
  auto obstacle = go->AddComponent<NavMeshObstacle>();
  obstacle->size = size;
  return obstacle;
}

class NavTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root = BuildLevel();
    wall = Ptr<GameObject>(root->transform()->Find("Wall")->gameObject());
  }
  Ptr<NavMeshAgent> Agent(Vector3 pos) {
    auto go = GameObject::Create("Agent");
    go->transform()->SetPosition(pos);
    return go->AddComponent<NavMeshAgent>();
  }
  NavigationSystem& Nav() { return world->System<NavigationSystem>(); }
  Ptr<GameObject> root, wall;
};

TEST_F(NavTest, PathGoesAroundTheWall) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().x, -5.0f, 0.2f);
  EXPECT_NEAR(path.corners.back().x, 5.0f, 0.2f);
  EXPECT_GT(path.length(), 14.0f);  // round the end of the wall at |z| >= 6.5
  for (const Vector3& c : path.corners) EXPECT_FALSE(std::abs(c.x) < 1.0f && std::abs(c.z) < 6.0f);

  EXPECT_FALSE(NavMesh::CalculatePath(Vector3(-50, 0, 0), Vector3(5, 0, 0), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(path.corners.empty());
}

// A frame after the surface is enabled the mesh is made of the scene as it stands then, however
// much later it is first used: a wall moved away afterwards still blocks the way.
TEST_F(NavTest, TheMeshIsTheSceneOfTheFrameItWasDueIn) {
  Step(1);
  wall->transform()->SetPosition(Vector3(40, 1, 0));
  Step(3);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), NavMesh::AllAreas, path));
  EXPECT_GT(path.length(), 14.0f);
}

TEST_F(NavTest, SamplePositionFindsTheNearestFloorPoint) {
  struct Case {
    Vector3 at;
    float radius;
    int mask;
    bool found;
  };
  for (const Case& k : {Case{{3, 1, 3}, 2.0f, NavMesh::AllAreas, true}, Case{{3, 1, 3}, 0.5f, NavMesh::AllAreas, false},
                        Case{{3, 1, 3}, 2.0f, 1 << 3, false}, Case{{40, 0, 0}, 5.0f, NavMesh::AllAreas, false}}) {
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition(k.at, hit, k.radius, k.mask), k.found);
    EXPECT_EQ(hit.hit, k.found);
    if (k.found) {
      EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
      EXPECT_NEAR(hit.position.x, 3.0f, 1e-3f);
      EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
      EXPECT_EQ(hit.mask, 1);
    }
  }
}

TEST_F(NavTest, MeshRaycastStopsAtTheWallOnly) {
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::Raycast(Vector3(-5, 0, 0), Vector3(5, 0, 0), hit, NavMesh::AllAreas));
  EXPECT_LT(hit.position.x, -1.0f);
  EXPECT_GT(hit.position.x, -2.0f);
  EXPECT_FALSE(NavMesh::Raycast(Vector3(-5, 0, 8), Vector3(5, 0, 8), hit, NavMesh::AllAreas));
  EXPECT_NEAR(hit.position.x, 5.0f, 1e-3f);
  // Straight up from a mesh point is not blocked; from off the mesh it is.
  EXPECT_FALSE(NavMesh::Raycast(Vector3(5, 0, 5), Vector3(5, 50, 5), hit, NavMesh::AllAreas));
  EXPECT_TRUE(NavMesh::Raycast(Vector3(40, 0, 0), Vector3(45, 0, 0), hit, NavMesh::AllAreas));
}

TEST_F(NavTest, AgentWalksAroundTheWallAndReportsArrival) {
  auto agent = Agent(Vector3(-5, 0, 0));
  ASSERT_TRUE(agent->isOnNavMesh());
  agent->stoppingDistance = 0.3f;
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
  ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 0)));
  EXPECT_TRUE(agent->pathPending());
  Step();
  EXPECT_FALSE(agent->pathPending());
  EXPECT_TRUE(agent->hasPath());
  EXPECT_GT(agent->remainingDistance(), 14.0f);

  bool crossedWall = false;
  bool arrived = RunUntil([&] {
    Vector3 p = agent->transform()->position();
    crossedWall = crossedWall || (std::abs(p.x) < 1.0f && std::abs(p.z) < 6.0f);
    return !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance;
  }, 15.0);
  ASSERT_TRUE(arrived);
  EXPECT_FALSE(crossedWall);
  EXPECT_LT(Distance(agent->transform()->position(), Vector3(5, 0, 0)), 0.5f);
  Step();
  EXPECT_EQ(agent->velocity(), Vec3::zero);
  EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavTest, SameSceneAndInputsGiveSamePositions) {
  auto run = [&] {
    SetUp();
    std::vector<Ptr<NavMeshAgent>> agents;
    for (int i = 0; i < 6; ++i) {
      agents.push_back(Agent(Vector3(-6, 0, -3.0f + i)));
      agents.back()->SetDestination(Vector3(6, 0, 3.0f - i));
    }
    Advance(3.0);
    std::vector<Vector3> out;
    for (auto& a : agents) out.push_back(a->transform()->position());
    return out;
  };
  auto first = run();
  EXPECT_EQ(first, run());
}

TEST_F(NavTest, WarpDisableAndOffMeshAgents) {
  auto agent = Agent(Vector3(-5, 0, 0));
  EXPECT_TRUE(agent->Warp(Vector3(5, 0.5f, 5)));
  EXPECT_NEAR(agent->transform()->position().x, 5.0f, 1e-3f);
  EXPECT_FALSE(agent->Warp(Vector3(50, 0, 0)));
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination(Vector3(0, 0, 8)));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SetDestination"));

  agent->transform()->SetPosition(Vector3(-5, 0, 0));
  agent->SetEnabled(false);
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(NavTest, CarvingObstacleBlocksTheDirectRoute) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-5, 0, 8), Vector3(5, 0, 8), NavMesh::AllAreas, path));
  float open = path.length();
  EXPECT_NEAR(open, 10.0f, 0.3f);
  auto block = GameObject::Create("Block");
  block->transform()->SetPosition(Vector3(0, 0.5f, 8));
  block->AddComponent<NavMeshObstacle>()->size = Vector3(2, 1, 4);
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-5, 0, 8), Vector3(5, 0, 8), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  EXPECT_GT(path.length(), 25.0f);  // now round the far end of the wall, at z < -6
}

}  // namespace

namespace {

// A queue: standing agents must not push each other off slots a metre apart.
TEST_F(NavTest, AgentsReachQueueSlotsAMetreApartAndStayThere) {
  std::vector<Ptr<NavMeshAgent>> agents;
  std::vector<Vector3> slots;
  for (int i = 0; i < 4; ++i) {
    agents.push_back(Agent(Vector3(5.0f + 0.8f * i, 0, -8.0f)));
    slots.push_back(Vector3(4.0f, 0, -2.0f + 1.0f * i));
    agents.back()->radius = 0.35f;
    agents.back()->stoppingDistance = 0.0f;
    ASSERT_TRUE(agents.back()->SetDestination(slots.back()));
  }
  Advance(12.0);
  for (int i = 0; i < 4; ++i) {
    Vector3 p = agents[i]->transform()->position();
    EXPECT_LT(Distance(Vector3(p.x, 0, p.z), slots[i]), 0.1f) << "agent " << i;
  }
}

}  // namespace

namespace {

// The level as a location's scene: its load builds the mesh.
class NavSceneTest : public NavTest {
 protected:
  void SetUp() override {
    TestSupport::WorldTest::SetUp();
    SceneManager::Register("NavLevel", [](Scene) { BuildLevel(); });
  }
};

TEST_F(NavSceneTest, ASceneLoadBuildsItsMeshInsideTheLoadAndALaterLoadOfTheSameSceneReusesIt) {
  Scene level = SceneManager::LoadScene("NavLevel", LoadSceneMode::Additive);
  auto* nav = world->FindSystem<NavigationSystem>();
  ASSERT_NE(nav, nullptr);
  // Built before any frame or query asked for it.
  EXPECT_EQ(nav->stats().meshBuilds, 1);
  EXPECT_GT(nav->tileCount(), 0);
  auto agent = Agent(Vector3(-5, 0, 0));
  ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 0)));
  Advance(2.0);
  EXPECT_EQ(nav->stats().meshBuilds, 1) << "frames of play build nothing";

  ASSERT_TRUE(SceneManager::UnloadScene(level));
  Step(2);
  SceneManager::LoadScene("NavLevel", LoadSceneMode::Additive);
  EXPECT_EQ(nav->stats().meshBuilds, 1);
  EXPECT_EQ(nav->stats().meshReuses, 1);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), NavMesh::AllAreas, path));
  EXPECT_GT(path.length(), 14.0f) << "the kept mesh has the wall";
}

// Tiles of 16 voxels (2.7 m): the floor has dozens, an obstacle of a metre touches a few.
TEST_F(NavTest, ACarvingObstacleRebuildsOnlyTheTilesItTouchesAsItAppearsMovesAndGoes) {
  root->GetComponent<NavMeshSurface>()->tileSize = 16;
  ASSERT_TRUE(Nav().hasNavMesh());
  const int tiles = Nav().tileCount();
  EXPECT_GE(tiles, 49);
  const Vector3 from(-8, 0, 8), to(8, 0, 8);
  auto crosses = [&](const NavMeshPath& path, const Vector3& at) {
    for (size_t i = 1; i < path.corners.size(); ++i)
      for (int k = 0; k <= 20; ++k) {
        Vector3 p = path.corners[i - 1] + (path.corners[i] - path.corners[i - 1]) * (static_cast<float>(k) / 20.0f);
        if (std::abs(p.x - at.x) < 0.5f && std::abs(p.z - at.z) < 0.5f) return true;
      }
    return false;
  };
  NavMeshPath path;
  auto block = Obstacle(Vector3(2, 0.5f, 8), Vector3(1, 1, 1));
  struct Case {
    const char* what;
    std::function<void()> act;
    int maxTiles;  // what the change may rebuild
    bool blocked;  // the straight way along z = 8 passes the obstacle
  };
  const Case cases[] = {
      {"appears", [] {}, 4, true},
      {"moves under its threshold", [&] { block->transform()->SetPosition(Vector3(2.05f, 0.5f, 8)); }, 0, true},
      {"moves", [&] { block->transform()->SetPosition(Vector3(-3, 0.5f, 8)); }, 8, true},
      {"goes", [&] { block->gameObject()->SetActive(false); }, 4, false},
  };
  for (const Case& c : cases) {
    const NavigationStats before = Nav().stats();
    c.act();
    Step();
    const NavigationStats after = Nav().stats();
    EXPECT_EQ(after.meshBuilds, before.meshBuilds) << c.what;
    EXPECT_LE(after.tilesRebuilt - before.tilesRebuilt, c.maxTiles) << c.what;
    if (c.maxTiles > 0) {
      EXPECT_GT(after.tilesRebuilt - before.tilesRebuilt, 0) << c.what;
    }
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path)) << c.what;
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete) << c.what;
    const Vector3 at = block->transform()->position();
    EXPECT_FALSE(c.blocked && crosses(path, at)) << c.what << ": the way goes round the hole";
    if (!c.blocked) {
      EXPECT_NEAR(path.length(), 16.0f, 0.3f) << c.what << ": the straight way is open again";
    }
  }
  EXPECT_EQ(Nav().tileCount(), tiles);
}

TEST_F(NavTest, AnObstacleMovedEveryFrameRebuildsItsTilesAndNeverTheWholeMesh) {
  root->GetComponent<NavMeshSurface>()->tileSize = 16;
  auto agent = Agent(Vector3(-8, 0, 8));
  ASSERT_TRUE(agent->SetDestination(Vector3(8, 0, 8)));
  auto block = Obstacle(Vector3(-6, 0.5f, -8), Vector3(1, 1, 1));
  Step();
  const NavigationStats start = Nav().stats();
  for (int frame = 0; frame < 60; ++frame) {
    block->transform()->SetPosition(Vector3(-6.0f + 0.2f * static_cast<float>(frame), 0.5f, -8));
    const int before = Nav().stats().tilesRebuilt;
    Step();
    EXPECT_LE(Nav().stats().tilesRebuilt - before, 8) << "frame " << frame;
  }
  EXPECT_EQ(Nav().stats().meshBuilds, start.meshBuilds);
  EXPECT_GE(Nav().stats().tilesRebuilt - start.tilesRebuilt, 60);
}

// The agent walks the north side while a hole is cut far to the south: its tiles are untouched,
// and it walks exactly as it does when nothing is cut.
TEST_F(NavTest, AnAgentWhoseTilesDidNotChangeKeepsItsPathWhileAnotherTileIsCarved) {
  auto run = [&](bool carve) {
    SetUp();
    root->GetComponent<NavMeshSurface>()->tileSize = 16;
    auto agent = Agent(Vector3(-8, 0, 8));
    EXPECT_TRUE(agent->SetDestination(Vector3(8, 0, 8)));
    Advance(0.5);
    if (carve) Obstacle(Vector3(6, 0.5f, -8), Vector3(1, 1, 1));
    std::vector<Vector3> walked;
    for (int frame = 0; frame < 120; ++frame) {
      Step();
      walked.push_back(agent->transform()->position());
    }
    if (carve) {
      EXPECT_GT(Nav().stats().tilesRebuilt, 0);
    }
    return walked;
  };
  const auto plain = run(false);
  EXPECT_EQ(run(true), plain);
}

TEST_F(NavTest, AnAgentWalkingWhereAHoleIsCutGoesRoundItAndArrives) {
  root->GetComponent<NavMeshSurface>()->tileSize = 16;
  auto agent = Agent(Vector3(-5, 0, 8));
  agent->stoppingDistance = 0.2f;
  ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 8)));
  Advance(0.3);
  Obstacle(Vector3(0, 0.5f, 8), Vector3(1, 1, 2));
  bool entered = false;
  const bool arrived = RunUntil(
      [&] {
        const Vector3 p = agent->transform()->position();
        entered = entered || (std::abs(p.x) < 0.5f && std::abs(p.z - 8.0f) < 1.0f);
        return !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance;
      },
      15.0);
  EXPECT_TRUE(arrived);
  EXPECT_FALSE(entered);
}

}  // namespace
