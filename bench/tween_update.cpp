// Update cost of the tween manager per active tween: float tweens through a getter and setter,
// looping endlessly so the count stays constant, advanced once per iteration as a frame would.
#include <benchmark/benchmark.h>

#include <time.h>
#include <tweeny/tweeny.h>

#include <vector>

#include "engine/core/Core.h"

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

// ---- Side by side with tweeny: the same work for every tween — one float from 0 to 1 over
// 1 to 7 seconds, quadratic out ease, restarted when done — over 600 frames of 1/60 s.

constexpr int kPeerFrames = 600;
constexpr float kPeerFrame = 1.0f / 60.0f;

float PeerDuration(int i) { return 1.0f + static_cast<float>(i % 7); }

void MakePeerTweens(std::vector<float>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    float* v = &values[i];
    DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, PeerDuration(static_cast<int>(i)))
        .SetEase(Ease::OutQuad)
        .SetLoops(-1, LoopType::Restart);
  }
}

// Thread CPU time, so that time spent waiting for the processor on a busy machine counts for
// neither side.
double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct TweenyPeer {
  std::vector<float> values;
  std::vector<tweeny::tween<float>> tweens;
  std::vector<float> steps;

  explicit TweenyPeer(int count) : values(static_cast<std::size_t>(count), 0.0f) {
    tweens.reserve(values.size());
    for (int i = 0; i < count; ++i) {
      const float seconds = PeerDuration(i);
      tweens.push_back(
          tweeny::from(0.0f).to(1.0f).during(static_cast<int>(seconds * 1000.0f)).via(tweeny::easing::quadraticOut));
      steps.push_back(kPeerFrame / seconds);
    }
  }
  void Frames() {
    for (int f = 0; f < kPeerFrames; ++f) {
      for (std::size_t i = 0; i < tweens.size(); ++i) {
        auto& t = tweens[i];
        if (t.progress() >= 1.0f) t.seek(0.0f);
        values[i] = t.step(steps[i]);
      }
    }
    benchmark::DoNotOptimize(values.data());
  }
};

// Ours and tweeny take turns inside every iteration, so both see the same machine; the counters
// are the CPU time of one tween's step on each side and their ratio.
void ReportSideBySide(benchmark::State& state, int count, double ours, double peer) {
  const double steps = static_cast<double>(state.iterations()) * kPeerFrames * count;
  state.counters["per_tween"] = ours / steps;
  state.counters["tweeny_per_tween"] = peer / steps;
  state.counters["ratio"] = ours / peer;
}

// Times our frames and the peer's in turns inside each iteration, so load on the machine falls on
// both alike.
template <class OursFrames>
void RunSideBySide(benchmark::State& state, int count, std::vector<float>& values, OursFrames oursFrames) {
  TweenyPeer peer(count);
  double oursTime = 0.0, peerTime = 0.0;
  for (auto _ : state) {
    double t0 = CpuSeconds();
    oursFrames();
    benchmark::DoNotOptimize(values.data());
    double t1 = CpuSeconds();
    peer.Frames();
    double t2 = CpuSeconds();
    oursTime += t1 - t0;
    peerTime += t2 - t1;
  }
  ReportSideBySide(state, count, oursTime, peerTime);
}

void BM_TweenStepManager(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ManagerScope scope;
  std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
  MakePeerTweens(values);
  RunSideBySide(state, count, values, [&] {
    for (int f = 0; f < kPeerFrames; ++f) {
      scope.manager.BeginFrame();
      scope.manager.Update(UpdateType::Normal, kPeerFrame, kPeerFrame);
    }
  });
}
BENCHMARK(BM_TweenStepManager)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TweenStepWorld(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine::Log::SetConsoleEnabled(false);
  Engine::World world;
  std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
  MakePeerTweens(values);
  RunSideBySide(state, count, values, [&] {
    for (int f = 0; f < kPeerFrames; ++f) world.Step();
  });
}
BENCHMARK(BM_TweenStepWorld)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
