// The gas station of the real content, booted from a saved game.
//
// BM_GasStationPumpsBusy: the station and its shop bought, a worker standing at each pump, at the
// cashier and at the soda machine, and the vending machine restocked between frames as a carrier
// would, so every pump keeps a car: parked, refuelled, its driver walking to a machine and the
// cashier and back, leaving, the next one driving in. Reports one 60 Hz frame, with the pumps that
// held a car on the measured frames and the cars served per second.
#include <benchmark/benchmark.h>

#include "BootedGame.h"

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/GasStation.h"
#include "content/Items.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/data/PreferenceStore.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/GS_GasStation/GS_VendingMachine.h"
#include "game/Core/Locations/GS_GasStation/GasStation.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "test_support/GameTestDoubles.h"

namespace {

namespace Svc = Infrastructure::Services;
using Core::Interactable::GasStation;

using Bench::Named;

// What a player who bought the station and its shop has saved.
void SaveBoughtStation() {
  Bench::SaveBuilt({.paidAreas = {{Content::kGasAreaStation, Content::GasStationAreaData(Content::kGasAreaStation).openCost},
                                  {Content::kGasAreaShop, Content::GasStationAreaData(Content::kGasAreaShop).openCost}},
                    .rooms = {"GS_Room_Station", "GS_Room_ShopRoom"},
                    .builders = {"GS_Pump_1_Builder", "GS_Pump_2_Builder", "GS_VendingMachine_Builder"}});
}

void BM_GasStationPumpsBusy(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  Bench::DataFolder data("bench_gas_station");
  Engine::Ptr<Core::Characters::Player::Hero> hero;
  auto world = Bench::BootSaved(data, LocationKey::GS_Gas_Station, 19, SaveBoughtStation, hero);
  if (!world) {
    state.SkipWithError("the gas station did not boot");
    return;
  }
  std::vector<Engine::Ptr<GasStation>> pumps = {Named<GasStation>(Content::kGasBackPump),
                                                Named<GasStation>(Content::kGasFrontPump)};
  auto vending = Named<Core::Interactable::GS_VendingMachine>(Content::kGasVendingMachine);
  if (!pumps[0] || !pumps[1] || !vending) {
    state.SkipWithError("the station's pumps or its vending machine are missing");
    return;
  }
  // A worker stands in every area that needs one, for good.
  std::vector<Engine::Ptr<TestSupport::TestWorker>> workers;
  for (const char* name : {Content::kGasBackPump, Content::kGasFrontPump, Content::kGasCashier, Content::kGasSodaMachine}) {
    auto place = Named<Core::Interactable::InteractablePlace>(name);
    if (!place || !place->interactableArea) continue;
    auto worker = Engine::GameObject::Create(std::string(name) + " Worker")->AddComponent<TestSupport::TestWorker>();
    place->interactableArea->Interact(worker.get());
    workers.push_back(worker);
  }
  int served = 0;
  for (const auto& pump : pumps) pump->OnServiceComplete.Add([&served](GasStation*) { ++served; });
  ItemData& chips = Content::ChipsItemData();
  auto restock = [&] {
    if (auto* shelf = vending->ItemsHolder()) Bench::HandIn(*shelf, chips);
  };
  // Warm-up: the first cars drive in and the drivers find their rounds.
  for (int i = 0; i < 1800; ++i) {
    restock();
    world->AdvanceFrames(1);
  }
  served = 0;
  int64_t frames = 0;
  int64_t busy = 0;
  for (auto _ : state) {
    world->AdvanceFrames(1);
    ++frames;
    state.PauseTiming();
    for (const auto& pump : pumps) busy += pump->IsEmpty() ? 0 : 1;
    restock();
    state.ResumeTiming();
  }
  const double seconds = static_cast<double>(frames) / 60.0;
  state.counters["pumps_busy"] = frames > 0 ? static_cast<double>(busy) / static_cast<double>(frames) : 0.0;
  state.counters["cars_served_per_s"] = frames > 0 ? static_cast<double>(served) / seconds : 0.0;
  workers.clear();
  world.reset();
}
BENCHMARK(BM_GasStationPumpsBusy)->Unit(benchmark::kMicrosecond);

}  // namespace
