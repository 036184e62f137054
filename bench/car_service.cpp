// The car service of the real content, booted from a saved game.
//
// BM_CarServiceBaysBusy: the lift, repair and paint bays built; cars keep coming through the
// spawn queue while every bay holds one. The lift and the wash run on their own, the booth's cans
// are put in its holder between frames as a carrier would, and the repair waits for its mechanic,
// so its car stays parked and the queue behind it full. Reports one 60 Hz frame, with the share of
// bays that held a car on the measured frames and the cars served per second.
#include <benchmark/benchmark.h>

#include "BootedGame.h"

#include <memory>
#include <string>
#include <vector>

#include "content/CarService.h"
#include "content/CarServicePaint.h"
#include "content/Content.h"
#include "engine/core/Core.h"
#include "engine/data/PreferenceStore.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/CS_CarService/CarServicePlace.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace {

namespace Svc = Infrastructure::Services;
using Core::CarService::CarServicePlace;

using Bench::Named;

// What a player who built the lift, repair and paint bays has saved.
void SaveBuiltBays() {
  Bench::BuiltSave save;
  for (const char* id : {Content::kCarAreaLift, Content::kCarAreaRepair, Content::kCarAreaPaint})
    save.paidAreas.emplace_back(id, Content::CarServiceAreaData(id).openCost);
  save.rooms = {"CS_Room_Repair", "CS_Room_Lift", "CS_Room_Paint"};
  for (const char* bay : {Content::kCarRepairBay, Content::kCarLiftBay, Content::kCarPaintBay})
    save.builders.push_back(std::string("CS_") + bay + "_Builder");
  Bench::SaveBuilt(save);
}

void BM_CarServiceBaysBusy(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  Bench::DataFolder data("bench_car_service");
  Engine::Ptr<Core::Characters::Player::Hero> hero;
  auto world = Bench::BootSaved(data, LocationKey::CS_Car_Service, 29, SaveBuiltBays, hero);
  if (!world) {
    state.SkipWithError("the car service did not boot");
    return;
  }
  std::vector<Engine::Ptr<CarServicePlace>> bays;
  for (const char* name : {Content::kCarRepairBay, Content::kCarLiftBay, Content::kCarPaintBay})
    bays.push_back(Named<CarServicePlace>(name));
  auto cans = Named<Core::InteractableItems::ItemHolder>(Content::kCarPaintCans);
  for (const auto& bay : bays)
    if (!bay) {
      state.SkipWithError("a bay is missing");
      return;
    }
  if (!cans) {
    state.SkipWithError("the booth's holder is missing");
    return;
  }
  int served = 0;
  for (const auto& bay : bays) bay->OnServiceComplete.Add([&served](auto*) { ++served; });
  ItemData& paint = Content::CarPaintItemData();
  auto restock = [&] { Bench::HandIn(*cans, paint); };
  // Warm-up: the first cars drive in and the chains get under way.
  for (int i = 0; i < 3600; ++i) {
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
    for (const auto& bay : bays) busy += bay->carSlot && !bay->carSlot->IsEmpty() ? 1 : 0;
    restock();
    state.ResumeTiming();
  }
  const double seconds = static_cast<double>(frames) / 60.0;
  state.counters["bays_busy"] =
      frames > 0 ? static_cast<double>(busy) / static_cast<double>(frames * static_cast<int64_t>(bays.size())) : 0.0;
  state.counters["cars_served_per_s"] = frames > 0 ? static_cast<double>(served) / seconds : 0.0;
  world.reset();
}
BENCHMARK(BM_CarServiceBaysBusy)->Unit(benchmark::kMicrosecond);

}  // namespace
