// Frame cost of a world whose objects each carry a component that updates.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

namespace {

class Spinner : public Engine::Behaviour {
 public:
  void Update() override { transform()->Rotate(Engine::Vector3(0.0f, 90.0f * Engine::Time::deltaTime(), 0.0f)); }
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

}  // namespace
