#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "test_support/WorldFixture.h"

using namespace Engine;

namespace {

// A 20 x 20 floor (top at y = 0) with a wall across the middle, x = -1..1, z = -6..6.
class NavTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root = GameObject::Create("Level");
    root->AddComponent<NavMeshSurface>();
    Box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    wall = Box("Wall", Vector3(0, 1, 0), Vector3(2, 2, 12));
  }
  Ptr<GameObject> Box(const std::string& name, Vector3 pos, Vector3 size) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(root->transform());
    go->transform()->SetPosition(pos);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }
  Ptr<NavMeshAgent> Agent(Vector3 pos) {
    auto go = GameObject::Create("Agent");
    go->transform()->SetPosition(pos);
    return go->AddComponent<NavMeshAgent>();
  }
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
