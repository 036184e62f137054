// The whole game's scenes of the real content, each booted from a saved game: so the heaviest scene
// a player meets is known.
//
// BM_VenueFrame/<location>: every business of the catalogue that has a location, one line each.
// The venue is bought, every one of its areas paid and its tutorial list saved done (in a first
// run, whose save the measured run boots from) and its customers fill its places during a minute
// of warm-up while nobody serves them. Reports one 60 Hz frame, and of the warm-up minute (the first minute of play after the
// load) its longest frame.
// BM_CityFrame: the city with every business of the catalogue bought, its cars and customers
// running after a minute of warm-up. Reports the same.
// BM_VenueObstacle: the venue whose frame cost the most, with a carving navigation obstacle moved
// every frame across the floor where the hero arrives, after the same warm-up. Reports one frame
// and the longest of a minute of it.
#include <benchmark/benchmark.h>

#include "BootedGame.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/Content.h"
#include "engine/core/Core.h"
#include "engine/data/PreferenceStore.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Infrastructure/EntryPoint/GameLoader.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace {

namespace Svc = Infrastructure::Services;

std::string Key(LocationKey key) { return std::to_string(static_cast<int>(key)); }

std::unique_ptr<Engine::World> NewWorld() {
  Engine::WorldSettings settings;
  settings.frameStep = 1.0 / 60.0;
  settings.seed = 23;
  return std::make_unique<Engine::World>(settings);
}

void OpenPrefs(const Bench::DataFolder& data) {
  Engine::PlayerPrefs::SetCurrent(std::shared_ptr<Engine::PreferenceStore>(
      Engine::SqlitePreferenceStore::Open((data.path() / "prefs.sqlite").string())));
}

struct Business {
  LocationKey key;
  std::string buildingId;
};

// The open businesses of the catalogue as a new game holds it; with `withLocationOnly`, those of
// them that have a location scene.
std::vector<Business> Catalogue(bool withLocationOnly) {
  std::vector<Business> all;
  Bench::DataFolder data("bench_venues_catalogue");
  OpenPrefs(data);
  auto world = NewWorld();
  Content::LaunchApplication();
  const bool booted = world->RunUntil(
      [] {
        auto loader = Engine::FindObjectOfType<Infrastructure::GameLoader>();
        return loader && loader->StateMachine() && loader->StateMachine()->IsIn<Infrastructure::GameStates::GameLoopState>();
      },
      30.0);
  if (!booted) return all;
  const auto* scenes = Svc::Service::Get<Svc::AllScenesData>();
  const auto* catalogue = Svc::Service::Get<Core::Businesses::AllBusinessesData>();
  for (const auto& business : catalogue->businesses) {
    if (!business) continue;
    if (!business->isEnableBusiness || (withLocationOnly && !scenes->dataTable.count(business->locationKey))) continue;
    all.push_back({business->locationKey, business->uniqueID});
  }
  world.reset();
  return all;
}

// What a player who finished the truck and bought `bought` has saved, now in `at`.
void SaveBought(const std::vector<Business>& bought, LocationKey at) {
  std::string unlocked = Key(LocationKey::H1_HotDog_Truck);
  Engine::PlayerPrefs::SetString("CT_building_H1", R"({"isPurchased":true})");
  for (const auto& business : bought) {
    if (business.key == LocationKey::H1_HotDog_Truck) continue;
    unlocked += "," + Key(business.key);
    Engine::PlayerPrefs::SetString(business.buildingId, R"({"isPurchased":true})");
  }
  Engine::PlayerPrefs::SetString("UnlockedBusinesses", R"({"items":[)" + unlocked + R"(],"uniqueID":"UnlockedBusinesses"})");
  Engine::PlayerPrefs::SetString("CompletedBusinesses",
                                 R"({"items":[)" + Key(LocationKey::H1_HotDog_Truck) + R"(],"uniqueID":"CompletedBusinesses"})");
  Engine::PlayerPrefs::SetString("LastLocation", R"({"currentValue":)" + Key(at) + R"(,"uniqueID":"LastLocation"})");
}

// Pays every area of the booted venue as its turn comes, choosing the first look of every piece
// of equipment an area puts up, until none is left; false if areas stay unpaid.
bool PayEveryArea(Engine::World& world) {
  for (int round = 0; round < 200; ++round) {
    bool open = false;
    for (const auto& area : Engine::FindObjectsOfType<Core::Businesses::SpendArea>(true)) {
      if (!area || area->IsComplete() || area->Cost().value == 0) continue;
      open = true;
      if (area->IsEnabled()) area->CompleteImmediately();
    }
    Core::UI::Providers::StuffVisualSelectionUIProvider::OnStuffUpgradeApplied.Invoke(StyleType::Style_1);
    if (!open) return true;
    world.Advance(3.0);
  }
  return false;
}

// The longest and the mean of `frames` 60 Hz frames, in milliseconds of wall time, with the game
// time at the longest and the tiles its navigation rebuilt; `each` runs before every frame.
struct FrameSpan {
  double longestMs = 0.0, meanMs = 0.0, longestAt = 0.0;
  int longestTiles = 0, meshBuilds = 0;
};
template <class F>
FrameSpan TimeFrames(Engine::World& world, int frames, F&& each) {
  FrameSpan span;
  double total = 0.0;
  auto& nav = world.System<Engine::NavigationSystem>();
  const int builds = nav.stats().meshBuilds;
  for (int i = 0; i < frames; ++i) {
    each();
    const int tiles = nav.stats().tilesRebuilt;
    const auto start = std::chrono::steady_clock::now();
    world.AdvanceFrames(1);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (ms > span.longestMs) {
      span.longestMs = ms;
      span.longestAt = world.time().time;
      span.longestTiles = nav.stats().tilesRebuilt - tiles;
    }
    total += ms;
  }
  span.meanMs = total / frames;
  span.meshBuilds = nav.stats().meshBuilds - builds;
  return span;
}
void Report(benchmark::State& state, const FrameSpan& minute) {
  state.counters["longest_frame_ms"] = minute.longestMs;
  state.counters["longest_frame_at_s"] = minute.longestAt;
  state.counters["longest_frame_tiles"] = minute.longestTiles;
  state.counters["minute_mean_ms"] = minute.meanMs;
  state.counters["minute_mesh_builds"] = minute.meshBuilds;
}
constexpr int kMinute = 3600;

void Count(benchmark::State& state) {
  // What the measured scene held: the share of its areas paid, and the people walking it.
  int areas = 0, paid = 0;
  for (const auto& area : Engine::FindObjectsOfType<Core::Businesses::SpendArea>(true)) {
    if (!area || area->Cost().value == 0) continue;
    ++areas;
    paid += area->IsComplete() ? 1 : 0;
  }
  state.counters["areas_paid"] = areas > 0 ? static_cast<double>(paid) / static_cast<double>(areas) : 1.0;
  state.counters["actors"] = static_cast<double>(Engine::FindObjectsOfType<Core::Characters::Actors::Actor>().size());
  // The customers standing in the places' lines, and the slots those lines have.
  int queued = 0, slots = 0;
  for (const auto& line : Engine::FindObjectsOfType<Core::Interactions::ActorHolder>()) {
    queued += static_cast<int>(line->GetActorsList().size());
    slots += static_cast<int>(line->Slots().size());
  }
  state.counters["queued"] = queued;
  state.counters["line_slots"] = slots;
  // The lines at the places walking customers are sent to first, by the scene's spawners: where
  // they stand full, customers keep coming; none means the scene has no walking customers.
  int entryQueued = 0, entrySlots = 0, spawners = 0;
  for (const auto& spawner : Engine::FindObjectsOfType<Core::Spawners::AutoActorSpawn>()) {
    ++spawners;
    for (const auto& place : spawner->startPlaces) {
      auto* line = place && place->IsActiveAndEnabled() ? place->ActorsHolder() : nullptr;
      if (!line) continue;
      entryQueued += static_cast<int>(line->GetActorsList().size());
      entrySlots += static_cast<int>(line->Slots().size());
    }
  }
  state.counters["customer_spawners"] = spawners;
  state.counters["entry_queued"] = entryQueued;
  state.counters["entry_slots"] = entrySlots;
}

// The first minute of play after the load (the warm-up), then the measured frames; the measured
// frames' mean wall time.
double Measure(benchmark::State& state, Engine::World& world) {
  const FrameSpan minute = TimeFrames(world, kMinute, [] {});
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) world.AdvanceFrames(1);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  Count(state);
  Report(state, minute);
  return state.iterations() > 0 ? ms / static_cast<double>(state.iterations()) : 0.0;
}

// The mean frame each venue measured, so the obstacle's benchmark takes the busiest.
std::map<LocationKey, double>& VenueFrames() {
  static std::map<LocationKey, double> frames;
  return frames;
}

// The venue's tutorial lists with every step named, as a player who paid every area has saved them:
// such a player has played each list to its end (the truck's, for one, holds the customers back
// until the hero has served the first order by hand).
std::vector<std::pair<std::string, std::string>> FinishedTutorials(LocationKey venue) {
  std::vector<std::pair<std::string, std::string>> saves;
  for (const auto& list : Engine::FindObjectsOfType<Core::TaskSystem::TaskController>(true)) {
    if (!list || list->uniqueID.rfind(ToString(venue), 0) != 0 || list->Tasks().empty()) continue;
    std::string ids;
    for (const auto& task : list->Tasks()) ids += (ids.empty() ? "\"" : ",\"") + task.uniqueID + "\"";
    saves.emplace_back(list->uniqueID, R"({"completeTasksID":[)" + ids + "]}");
  }
  return saves;
}

// The venue bought with every area paid and its tutorial done, booted again from that save as a
// returning player's.
std::unique_ptr<Engine::World> BootPaidVenue(benchmark::State& state, const Business& venue,
                                             Engine::Ptr<Core::Characters::Player::Hero>& hero) {
  SaveBought({venue}, venue.key);
  std::vector<std::pair<std::string, std::string>> tutorials;
  {
    auto world = NewWorld();
    if (!Bench::BootTo(*world, venue.key, hero) || !PayEveryArea(*world)) {
      state.SkipWithError("the venue did not boot or its areas stayed unpaid");
      return nullptr;
    }
    world->Advance(10.0);
    tutorials = FinishedTutorials(venue.key);
  }
  for (const auto& [key, json] : tutorials) Core::Infrastructure::Saves::SaveLoadSystem::Save(key, json);
  auto world = NewWorld();
  if (!Bench::BootTo(*world, venue.key, hero)) {
    state.SkipWithError("the paid venue did not boot again");
    return nullptr;
  }
  return world;
}

void BM_VenueFrame(benchmark::State& state, Business venue) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  Bench::DataFolder data("bench_venues_" + ToString(venue.key));
  OpenPrefs(data);
  Engine::Ptr<Core::Characters::Player::Hero> hero;
  auto world = BootPaidVenue(state, venue, hero);
  if (!world) return;
  VenueFrames()[venue.key] = Measure(state, *world);
  world.reset();
}

void BM_CityFrame(benchmark::State& state, std::vector<Business> all) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  Bench::DataFolder data("bench_venues_city");
  OpenPrefs(data);
  SaveBought(all, LocationKey::CT_City);
  auto world = NewWorld();
  Engine::Ptr<Core::Characters::Player::Hero> hero;
  if (!Bench::BootTo(*world, LocationKey::CT_City, hero)) {
    state.SkipWithError("the city did not boot");
    return;
  }
  Measure(state, *world);
  world.reset();
}

// A box that cuts the navigation mesh, swept 0.15 m a frame (past its move threshold every frame)
// across eight metres of floor through the point where the hero arrives.
void BM_VenueObstacle(benchmark::State& state, std::vector<Business> venues) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  Business busiest = venues.front();
  double most = -1.0;
  for (const auto& venue : venues)
    if (auto it = VenueFrames().find(venue.key); it != VenueFrames().end() && it->second > most) {
      most = it->second;
      busiest = venue;
    }
  state.SetLabel(ToString(busiest.key) + (most < 0.0 ? " (no venue frame measured: the first venue)" : ""));
  Bench::DataFolder data("bench_venues_obstacle");
  OpenPrefs(data);
  Engine::Ptr<Core::Characters::Player::Hero> hero;
  auto world = BootPaidVenue(state, busiest, hero);
  if (!world) return;
  world->Advance(60.0);
  const Engine::Vector3 middle = hero->transform()->position();
  auto box = Engine::GameObject::Create("Sweeping Obstacle");
  box->transform()->SetPosition(middle);
  auto obstacle = box->AddComponent<Engine::NavMeshObstacle>();
  obstacle->size = Engine::Vector3(1.0f, 1.0f, 1.0f);
  int frame = 0;
  const auto sweep = [&] {
    const int step = frame++ % 108;  // 54 frames out, 54 back
    const float x = (step < 54 ? static_cast<float>(step) : static_cast<float>(108 - step)) * 0.15f - 4.0f;
    box->transform()->SetPosition(middle + Engine::Vector3(x, 0.0f, 0.0f));
  };
  auto& nav = world->System<Engine::NavigationSystem>();
  const int tilesBefore = nav.stats().tilesRebuilt, buildsBefore = nav.stats().meshBuilds;
  const FrameSpan minute = TimeFrames(*world, kMinute, sweep);
  for (auto _ : state) {
    sweep();
    world->AdvanceFrames(1);
  }
  Count(state);
  Report(state, minute);
  state.counters["tiles_per_frame"] =
      static_cast<double>(nav.stats().tilesRebuilt - tilesBefore) / static_cast<double>(kMinute + state.iterations());
  state.counters["mesh_builds"] = nav.stats().meshBuilds - buildsBefore;
  world.reset();
}

}  // namespace

// The venues are read off the catalogue, so a venue added to it is measured too.
int main(int argc, char** argv) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  const std::vector<Business> venues = Catalogue(true);
  for (const auto& venue : venues)
    benchmark::RegisterBenchmark(("BM_VenueFrame/" + ToString(venue.key)).c_str(), BM_VenueFrame, venue)
        ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_CityFrame", BM_CityFrame, Catalogue(false))->Unit(benchmark::kMicrosecond);
  // After the venues, whose frames name the busiest.
  if (!venues.empty())
    benchmark::RegisterBenchmark("BM_VenueObstacle", BM_VenueObstacle, venues)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
