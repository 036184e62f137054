// Frame cost of the city with its street's pigeons: the real content booted to the street, the
// hero standing still while the bird spawner settles its five flocks around it, each bird pecking
// about with its idle animations. BM_CityBirds reports the time of one 60 Hz frame, with the flocks
// and birds that stood during the run beside it, so a run in which the flocks never came shows.
#include <benchmark/benchmark.h>

#include "BootedGame.h"

#include <memory>

#include "engine/core/Core.h"
#include "engine/data/PreferenceStore.h"
#include "game/Core/Beautify/BeautifySpawner.h"
#include "game/Core/Beautify/BirdBeautifyHome.h"

namespace {

using Mechanics::Butify::BeautifySpawner;

class CityWithBirds {
  // First, so the world goes before its folder.
  Bench::DataFolder data_{"bench_city_birds"};

 public:
  static constexpr int kFlocks = 5;

  CityWithBirds() {
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::WorldSettings settings;
    settings.frameStep = 1.0 / 60.0;
    settings.seed = 39;
    world = std::make_unique<Engine::World>(settings);
    if (!Bench::BootTo(*world, LocationKey::CT_City, hero)) return;
    spawner = Engine::FindObjectOfType<BeautifySpawner>();
    // Flocks come one every few seconds, where the camera does not look.
    booted = spawner && world->RunUntil([&] { return Flocks() >= kFlocks && Birds() >= 2 * kFlocks; }, 300.0);
  }
  ~CityWithBirds() { world.reset(); }

  int Flocks() const {
    int n = 0;
    for (const auto& home : spawner->spawnedBirdHome) n += home ? 1 : 0;
    return n;
  }
  int Birds() const {
    int n = 0;
    for (const auto& home : spawner->spawnedBirdHome)
      if (home) n += static_cast<int>(home->spawnedBird.size());
    return n;
  }

  bool booted = false;
  std::unique_ptr<Engine::World> world;
  Engine::Ptr<Core::Characters::Player::Hero> hero;
  Engine::Ptr<BeautifySpawner> spawner;
};

void BM_CityBirds(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  CityWithBirds city;
  if (!city.booted) {
    state.SkipWithError("the city's five flocks did not settle around the hero");
    return;
  }
  int64_t frames = 0;
  for (auto _ : state) {
    city.world->AdvanceFrames(1);
    ++frames;
  }
  state.counters["flocks"] = benchmark::Counter(city.Flocks());
  state.counters["birds"] = benchmark::Counter(city.Birds());
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_CityBirds)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
