// Update cost of the tween manager per active tween: float tweens through a getter and setter,
// looping endlessly so the count stays constant, advanced once per iteration as a frame would.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/DOTween.h"

namespace {

using namespace Engine::Tweening;

TweenManager* gManager = nullptr;

// Makes a private manager current for one benchmark run.
struct ManagerScope {
  TweenManager manager;
  ManagerScope() {
    gManager = &manager;
    TweenManager::SetCurrentProvider([] { return gManager; });
  }
  ~ManagerScope() {
    TweenManager::SetCurrentProvider(nullptr);
    gManager = nullptr;
  }
};

void BM_TweenUpdate(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ManagerScope scope;
  std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
  for (int i = 0; i < count; ++i) {
    float* v = &values[static_cast<std::size_t>(i)];
    DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + static_cast<float>(i % 7))
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
  }
  scope.manager.BeginFrame();
  for (auto _ : state) {
    scope.manager.Update(UpdateType::Normal, 1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenUpdate)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_SequenceUpdate(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ManagerScope scope;
  std::vector<float> values(static_cast<std::size_t>(count) * 2, 0.0f);
  for (int i = 0; i < count; ++i) {
    float* a = &values[static_cast<std::size_t>(i) * 2];
    float* b = a + 1;
    DOTween::Sequence()
        .Append(DOTween::To([a] { return *a; }, [a](float x) { *a = x; }, 1.0f, 0.5f))
        .Join(DOTween::To([b] { return *b; }, [b](float x) { *b = x; }, 1.0f, 0.75f))
        .AppendInterval(0.25f)
        .SetLoops(-1)
        .Play();
  }
  scope.manager.BeginFrame();
  for (auto _ : state) {
    scope.manager.Update(UpdateType::Normal, 1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["per_sequence"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SequenceUpdate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
