// Cost of one frame with N agents walking to destinations across a 60 x 60 floor with pillars.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

using namespace Engine;

static void BM_FrameWithNavigatingAgents(benchmark::State& state) {
  World world;
  auto level = GameObject::Create("Level");
  auto surface = level->AddComponent<NavMeshSurface>();
  surface->voxelSize = 0.25f;
  auto box = [&](Vector3 pos, Vector3 size) {
    auto go = GameObject::Create("Box");
    go->transform()->SetParent(level->transform());
    go->transform()->SetPosition(pos);
    go->AddComponent<BoxCollider>()->SetSize(size);
  };
  box(Vector3(30, -0.5f, 30), Vector3(60, 1, 60));
  for (int i = 0; i < 16; ++i) box(Vector3(7.5f + (i % 4) * 15.0f, 1, 7.5f + (i / 4) * 15.0f), Vector3(3, 2, 3));
  surface->BuildNavMesh();
  std::vector<Ptr<NavMeshAgent>> agents;
  auto target = [](int i, int round) {
    return Vector3(static_cast<float>((i * 17 + round * 23) % 58 + 1), 0, static_cast<float>((i * 29 + round * 11) % 58 + 1));
  };
  for (int i = 0; i < state.range(0); ++i) {
    auto go = GameObject::Create("Agent");
    go->transform()->SetPosition(target(i, 0));
    agents.push_back(go->AddComponent<NavMeshAgent>());
  }
  int round = 1;
  for (auto _ : state) {
    if (world.time().frameCount % 300 == 0) {
      for (size_t i = 0; i < agents.size(); ++i) agents[i]->SetDestination(target(static_cast<int>(i), round));
      ++round;
    }
    world.Step();
  }
}
BENCHMARK(BM_FrameWithNavigatingAgents)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
