// The whole game's scenes of the real content, each booted from a saved game: so the heaviest scene
// a player meets is known.
//
// BM_VenueFrame/<location>: every business of the catalogue that has a location, one line each.
// The venue is bought, every one of its areas paid (in a first run, whose save the measured run
// boots from) and its customers fill its places during a minute of warm-up while nobody serves
// them. Reports one 60 Hz frame.
// BM_CityFrame: the city with every business of the catalogue bought, its cars and customers
// running after a minute of warm-up. Reports one 60 Hz frame.
#include <benchmark/benchmark.h>

#include "BootedGame.h"

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Core.h"
#include "engine/data/PreferenceStore.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Characters/Actors/Actor.h"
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

void Measure(benchmark::State& state, Engine::World& world) {
  world.Advance(60.0);
  for (auto _ : state) world.AdvanceFrames(1);
  // What the measured scene held: the share of its areas paid, and the people walking it.
  int areas = 0, paid = 0;
  for (const auto& area : Engine::FindObjectsOfType<Core::Businesses::SpendArea>(true)) {
    if (!area || area->Cost().value == 0) continue;
    ++areas;
    paid += area->IsComplete() ? 1 : 0;
  }
  state.counters["areas_paid"] = areas > 0 ? static_cast<double>(paid) / static_cast<double>(areas) : 1.0;
  state.counters["actors"] = static_cast<double>(Engine::FindObjectsOfType<Core::Characters::Actors::Actor>().size());
}

void BM_VenueFrame(benchmark::State& state, Business venue) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  Bench::DataFolder data("bench_venues_" + ToString(venue.key));
  OpenPrefs(data);
  SaveBought({venue}, venue.key);
  Engine::Ptr<Core::Characters::Player::Hero> hero;
  {
    auto world = NewWorld();
    if (!Bench::BootTo(*world, venue.key, hero) || !PayEveryArea(*world)) {
      state.SkipWithError("the venue did not boot or its areas stayed unpaid");
      return;
    }
    world->Advance(10.0);
  }
  auto world = NewWorld();
  if (!Bench::BootTo(*world, venue.key, hero)) {
    state.SkipWithError("the paid venue did not boot again");
    return;
  }
  Measure(state, *world);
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

}  // namespace

// The venues are read off the catalogue, so a venue added to it is measured too.
int main(int argc, char** argv) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  for (const auto& venue : Catalogue(true))
    benchmark::RegisterBenchmark(("BM_VenueFrame/" + ToString(venue.key)).c_str(), BM_VenueFrame, venue)
        ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_CityFrame", BM_CityFrame, Catalogue(false))->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
