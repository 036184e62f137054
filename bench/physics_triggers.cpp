// Cost of one fixed step: N characters (kinematic bodies with trigger spheres) walking among 500
// static trigger areas.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;

static void BM_FixedStepCharactersAmongTriggers(benchmark::State& state) {
  World world;
  for (int i = 0; i < 500; ++i) {
    auto area = GameObject::Create("Area");
    area->transform()->SetPosition(Vector3((i % 25) * 4.0f, 0, (i / 25) * 4.0f));
    auto box = area->AddComponent<BoxCollider>();
    box->SetSize(Vector3(2, 1, 2));
    box->SetIsTrigger(true);
  }
  std::vector<Transform*> characters;
  for (int i = 0; i < state.range(0); ++i) {
    auto go = GameObject::Create("Character");
    go->transform()->SetPosition(Vector3((i * 7 % 100) * 1.0f, 0, (i * 13 % 80) * 1.0f));
    auto s = go->AddComponent<SphereCollider>();
    s->SetIsTrigger(true);
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    characters.push_back(go->transform());
  }
  auto& physics = world.System<PhysicsSystem>();
  float t = 0.0f;
  for (auto _ : state) {
    t += 0.02f;
    for (size_t i = 0; i < characters.size(); ++i)
      characters[i]->Translate(Vector3(std::sin(t + static_cast<float>(i)) * 0.1f, 0, 0.05f), Space::World);
    physics.OnFixedStep(0.02f);
  }
  state.counters["pairs"] = static_cast<double>(physics.contactPairCount());
}
BENCHMARK(BM_FixedStepCharactersAmongTriggers)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
