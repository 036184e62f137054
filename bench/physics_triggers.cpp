// Cost of one fixed step: N characters (kinematic bodies with trigger spheres) among static trigger
// areas. Each character sways inside its own area, so every step has the same N overlapping pairs
// (the counters pairs_min and pairs_max show it); the same scene with the characters lifted clear
// of the areas gives the cost of a step without pairs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;

namespace {

Vector3 AreaCentre(int i) { return Vector3(static_cast<float>(i % 25) * 4.0f, 0.0f, static_cast<float>(i / 25) * 4.0f); }

void TriggerStep(benchmark::State& state, float lift) {
  Log::SetConsoleEnabled(false);
  World world;
  const int count = static_cast<int>(state.range(0));
  const int areas = std::max(500, count);
  for (int i = 0; i < areas; ++i) {
    auto area = GameObject::Create("Area");
    area->transform()->SetPosition(AreaCentre(i));
    auto box = area->AddComponent<BoxCollider>();
    box->SetSize(Vector3(2, 1, 2));
    box->SetIsTrigger(true);
  }
  std::vector<Transform*> characters;
  for (int i = 0; i < count; ++i) {
    auto go = GameObject::Create("Character");
    go->transform()->SetPosition(AreaCentre(i) + Vector3(0, lift, 0));
    auto s = go->AddComponent<SphereCollider>();
    s->SetRadius(0.3f);
    s->SetIsTrigger(true);
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    characters.push_back(go->transform());
  }
  auto& physics = world.System<PhysicsSystem>();
  float t = 0.0f;
  double pairsMin = std::numeric_limits<double>::max();
  double pairsMax = 0.0;
  for (auto _ : state) {
    t += 0.02f;
    // A sway of at most 0.25 m keeps each sphere inside its own 2 m area and away from the others.
    for (size_t i = 0; i < characters.size(); ++i) {
      const float phase = t + static_cast<float>(i);
      characters[i]->SetPosition(AreaCentre(static_cast<int>(i)) +
                                 Vector3(std::sin(phase) * 0.25f, lift, std::cos(phase) * 0.25f));
    }
    physics.OnFixedStep(0.02f);
    const auto pairs = static_cast<double>(physics.contactPairCount());
    pairsMin = std::min(pairsMin, pairs);
    pairsMax = std::max(pairsMax, pairs);
  }
  state.counters["pairs_min"] = pairsMin;
  state.counters["pairs_max"] = pairsMax;
}

void BM_TriggerStepFixedPairs(benchmark::State& state) { TriggerStep(state, 0.0f); }
BENCHMARK(BM_TriggerStepFixedPairs)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_TriggerStepApart(benchmark::State& state) { TriggerStep(state, 50.0f); }
BENCHMARK(BM_TriggerStepApart)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
