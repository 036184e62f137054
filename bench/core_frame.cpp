// Frame cost of a world whose objects each carry a component that updates, and how that cost grows
// with the scene.
#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "engine/core/Core.h"

namespace {

class Spinner : public Engine::Behaviour {
 public:
  void Update() override { transform()->Rotate(Engine::Vector3(0.0f, 90.0f * Engine::Time::deltaTime(), 0.0f)); }
};

// Defines no per-frame phase: it should cost nothing once the scene runs.
class Marker : public Engine::Behaviour {
 public:
  void OnEnable() override { ++enables; }
  int enables = 0;
};

class Follower : public Engine::Behaviour {
 public:
  void LateUpdate() override { transform()->SetLocalPosition(Engine::Vector3(0.0f, 1.0f, 0.0f)); }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::World world;
  for (int i = 0; i < state.range(0); ++i) {
    auto go = Engine::GameObject::Create("Spinner");
    go->AddComponent<Spinner>();
  }
  world.Step();
  for (auto _ : state) world.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(100)->Arg(1000)->Arg(10000);

Engine::Ptr<Engine::GameObject> MakeCharacter() {
  auto go = Engine::GameObject::Create("Character");
  go->AddComponent<Spinner>();
  go->AddComponent<Marker>();
  auto child = Engine::GameObject::Create("Hand");
  child->transform()->SetParent(go->transform(), false);
  child->AddComponent<Marker>();
  child->AddComponent<Follower>();
  return go;
}

// A scene of N characters (a spinning root with a passive marker, a child that follows late):
// every frame one character leaves (destroyed) and one arrives, as a city's crowd does.
void BM_FrameAtScale(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::World world;
  std::deque<Engine::Ptr<Engine::GameObject>> crowd;
  for (int i = 0; i < state.range(0); ++i) crowd.push_back(MakeCharacter());
  world.Step();
  for (auto _ : state) {
    Engine::Object::Destroy(crowd.front().get());
    crowd.pop_front();
    crowd.push_back(MakeCharacter());
    world.Step();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameAtScale)->Arg(50)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// Builds N root objects, runs a frame, destroys them all and runs the frame that releases them.
void BM_BuildAndTearDown(benchmark::State& state) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::World world;
  std::vector<Engine::Ptr<Engine::GameObject>> roots;
  for (auto _ : state) {
    roots.clear();
    for (int i = 0; i < state.range(0); ++i) roots.push_back(MakeCharacter());
    world.Step();
    for (auto& r : roots) Engine::Object::Destroy(r.get());
    world.Step();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildAndTearDown)->Arg(50)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace
