// Frame cost of busy businesses, by scene size. One business is 20 places with 10 customers queued
// at each (200 in all), a worker standing at every counter and its own exit. "Queued" keeps every
// line full and every service ticking; "Serving" lets services complete, so customers leave through
// the exit and new ones join the lines. BM_PlacesCopies*/N runs N such businesses side by side;
// BM_SharedExit/N runs N places that all send their customers to one exit. Each reports the heap
// allocations per frame (and per completed service) made while the frames ran.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/SceneBuilders.h"

// ---- Heap allocations, counted for the whole program ----------------------------------------------

namespace {
uint64_t g_allocations = 0;

void* Allocate(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
  ++g_allocations;
  const std::size_t a = static_cast<std::size_t>(align);
  const std::size_t rounded = ((size ? size : 1) + a - 1) / a * a;
  if (void* p = std::aligned_alloc(a, rounded)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++g_allocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  ++g_allocations;
  return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using Core::Characters::Actors::Actor;
using Core::Interactable::DespawnPlace;
using Core::Interactable::InteractablePlace;
using Core::Interactions::ActorSlot;
using Engine::Vector3;

constexpr int kPlacesPerBusiness = 20;
constexpr int kSlotsPerPlace = 10;
constexpr float kQueuedServiceTime = 1.0e9f;
constexpr float kServingServiceTime = 0.5f;
// The places a shared exit's layout holds before it repeats.
constexpr int kSharedExitLayout = 200;

using Worker = TestSupport::TestCharacter;

// The exit has a slot for every customer that could be on its way. Its slots stand in rows of 20,
// 0.5 m apart; past `depth` rows they start again over the first ones, so that a bigger exit does
// not lengthen the walk to it.
Engine::Ptr<DespawnPlace> Exit(Vector3 at, int slots, int depth) {
  auto parts = TestSupport::BuildPlace<DespawnPlace>(
      {.name = "Exit", .at = at, .slots = slots, .areaAndPile = false, .active = false,
       .slotAt = [depth](int i) { return Vector3((i % 20) * 1.0f, 0, ((i / 20) % depth) * 0.5f); }});
  parts.root->SetActive(true);
  return parts.place.As<DespawnPlace>();
}

// A counter with a line of slots, a worker standing in its area and a money pile.
Engine::Ptr<InteractablePlace> Counter(const std::string& name, Vector3 at, float serviceTime,
                                       const Engine::Ptr<DespawnPlace>& exit) {
  auto parts = TestSupport::BuildPlace(
      {.name = name, .at = at, .slots = kSlotsPerPlace, .active = false,
       .slotAt = [](int i) { return Vector3(0, 0, -0.8f * i); }, .areaAt = Vector3(0, 0, 1), .pileAt = Vector3(1, 0, 0)});
  auto place = parts.place;
  place->interactionTime = serviceTime;
  place->nextPlaces = {exit};
  place->despawnPlace = exit;
  parts.root->SetActive(true);
  parts.area->Interact(Engine::GameObject::Create("Worker")->AddComponent<Worker>().get());
  return place;
}

struct Scene {
  std::vector<Engine::Ptr<InteractablePlace>> places;
  Engine::Template customer = TestSupport::CustomerTemplate("bench_customer", 20.0f);
  // The places that announced a free slot since the last top-up, as the game's spawners hear of
  // them; each is listed once.
  std::vector<uint32_t> freed;
  std::vector<char> isFreed;

  // `copies` businesses of 20 places in a row, each with its own exit 20 m behind it.
  void BuildCopies(int copies, float serviceTime) {
    for (int c = 0; c < copies; ++c) {
      const Vector3 origin(0, 0, c * 40.0f);
      auto exit = Exit(origin + Vector3(0, 0, 20), kPlacesPerBusiness * kSlotsPerPlace, kPlacesPerBusiness * kSlotsPerPlace / 20);
      for (int p = 0; p < kPlacesPerBusiness; ++p) {
        places.push_back(Counter("Place" + std::to_string(p), origin + Vector3(p * 3.0f, 0, 0), serviceTime, exit));
      }
    }
  }

  // `count` places in rows of 50 on both sides of one exit in the middle. Past the first 200 the
  // places stand again where the first 200 stand (nothing collides in this scene), so every
  // customer walks as far at every size and the sizes differ only in how many share the exit.
  void BuildSharedExit(int count, float serviceTime) {
    auto exit = Exit(Vector3(0, 0, 0), count * kSlotsPerPlace, kSharedExitLayout * kSlotsPerPlace / 20);
    for (int p = 0; p < count; ++p) {
      const int row = (p % kSharedExitLayout) / 50;
      const float side = (row % 2 == 0) ? 1.0f : -1.0f;
      const Vector3 at((p % 50 - 25) * 3.0f, 0, side * (15.0f + (row / 2) * 12.0f));
      places.push_back(Counter("Place" + std::to_string(p), at, serviceTime, exit));
    }
  }

  // From now on a place that announces a free slot is topped up at the next FillFreedLines.
  void ListenForFreeSlots() {
    isFreed.assign(places.size(), 0);
    for (uint32_t i = 0; i < places.size(); ++i) {
      places[i]->OnSlotAvailable.Add([this, i](InteractablePlace*) {
        if (isFreed[i]) return;
        isFreed[i] = 1;
        freed.push_back(i);
      });
    }
  }

  // Tops the line up to full, customers walking in from behind the place.
  void FillLine(InteractablePlace& place) {
    Engine::Ptr<ActorSlot> slot;
    while (place.ActorsHolder()->TryGetEmptySlot(slot)) {
      Vector3 from = place.transform()->position() + Vector3(0, 0, -10);
      auto actor = Engine::Pool::Spawn<Actor>(customer, from, Engine::Quat::identity);
      actor->Init();
      TestSupport::SendTo(*actor, slot.get());
    }
  }

  void FillLines() {
    for (auto& place : places) FillLine(*place);
  }

  // Tops up the lines of the places that announced a free slot, as a spawner listening to them
  // does, rather than asking every place every frame.
  void FillFreedLines() {
    for (uint32_t i : freed) {
      isFreed[i] = 0;
      FillLine(*places[i]);
    }
    freed.clear();
  }

  int Queued() const {
    int count = 0;
    for (const auto& place : places) count += kSlotsPerPlace - place->ActorsHolder()->AvailableSlotsCount();
    return count;
  }

  uint64_t Paid() const {
    uint64_t paid = 0;
    for (const auto& place : places) {
      if (place->incomeProvider) paid += place->incomeProvider->TotalIncome();
    }
    return paid;
  }
};

template <class Build>
void RunFrames(benchmark::State& state, Build build, bool serving) {
  Engine::Log::SetConsoleEnabled(false);
  Engine::WorldSettings settings;
  settings.frameStep = 1.0 / 60.0;
  settings.seed = 1;
  Engine::World world(settings);
  Scene scene;
  build(scene, serving ? kServingServiceTime : kQueuedServiceTime);
  scene.FillLines();
  scene.ListenForFreeSlots();
  // Until every first customer stands in its slot (and, serving, the flow through the lines has settled).
  for (int frame = 0; frame < 300; ++frame) {
    world.Step();
    if (serving) scene.FillFreedLines();
  }
  const int capacity = static_cast<int>(scene.places.size()) * kSlotsPerPlace;
  if (scene.Queued() != capacity) state.SkipWithError("the lines did not fill");
  const uint64_t paidBefore = scene.Paid();
  const uint64_t allocationsBefore = g_allocations;
  for (auto _ : state) {
    world.Step();
    if (serving) scene.FillFreedLines();
  }
  const double allocations = static_cast<double>(g_allocations - allocationsBefore);
  // Every place pays the default 100 per customer served.
  const double services = static_cast<double>(scene.Paid() - paidBefore) / 100.0;
  const double frames = static_cast<double>(state.iterations());
  // Every line stays full: no freed slot went unannounced.
  if (scene.Queued() != capacity) state.SkipWithError("a line was left short");
  state.counters["customers"] = scene.Queued();
  state.counters["services_per_frame"] = frames > 0 ? services / frames : 0.0;
  state.counters["allocs_per_frame"] = frames > 0 ? allocations / frames : 0.0;
  state.counters["allocs_per_service"] = services > 0 ? allocations / services : 0.0;
  state.SetItemsProcessed(state.iterations() * capacity);
}

// N businesses; every line full, every service ticking and never done.
void BM_PlacesCopiesQueued(benchmark::State& state) {
  const int copies = static_cast<int>(state.range(0));
  RunFrames(state, [copies](Scene& s, float t) { s.BuildCopies(copies, t); }, false);
}
BENCHMARK(BM_PlacesCopiesQueued)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// N businesses; services of 0.5 s, each paying customer walks to the exit and a new one joins the line.
void BM_PlacesCopiesServing(benchmark::State& state) {
  const int copies = static_cast<int>(state.range(0));
  RunFrames(state, [copies](Scene& s, float t) { s.BuildCopies(copies, t); }, true);
}
BENCHMARK(BM_PlacesCopiesServing)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// N serving places that share one exit.
void BM_SharedExit(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  RunFrames(state, [count](Scene& s, float t) { s.BuildSharedExit(count, t); }, true);
}
BENCHMARK(BM_SharedExit)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
