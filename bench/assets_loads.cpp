// Cost of a frame that completes many pending asset loads (a location's worth of services and
// templates arriving together).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"

namespace {

struct Payload : Engine::DataAsset {
  int value = 0;
};

void BM_CompleteLoadsInOneFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine::Log::SetConsoleEnabled(false);
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) {
    keys.push_back("bench/asset" + std::to_string(i));
    Engine::Assets::AssetRegistry::RegisterDataAsset<Payload>(keys.back(), [i](Payload& p) { p.value = i; });
  }
  Engine::World world;
  auto& assets = world.System<Engine::Assets::AssetSystem>();
  for (auto _ : state) {
    std::vector<Engine::Assets::AsyncOperationHandle<Engine::Ptr<Payload>>> handles;
    handles.reserve(keys.size());
    for (const auto& k : keys) handles.push_back(assets.LoadAssetAsync<Payload>(k));
    world.Step();
    for (auto& h : handles) h.Release();
    benchmark::DoNotOptimize(handles.back().Result());
  }
  state.SetItemsProcessed(state.iterations() * count);
  Engine::Assets::AssetRegistry::Clear();
}
BENCHMARK(BM_CompleteLoadsInOneFrame)->Arg(100)->Arg(1000);

}  // namespace
