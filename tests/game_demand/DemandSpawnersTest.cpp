/*
 * Places one demand-controlled car spawner over a truck location and checks when queued spawn
 * requests are let through, how new energy shortens a wait and what an arriving car costs. Each
 * test sets the balance it needs before Build wires the scene, then raises requests or reports
 * cars through TestCarSpawner and moves the clock. The waits come from JSON passed to Build, with
 * equal lower and upper ends where a test needs exact times.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DemandFixture.h"
#include "engine/core/GameObject.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Demand/DemandBasedCarSpawner.h"
#include "game/Core/Demand/UI/DemandEnergyDecreaseUI.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Helpers/Timer/Timer.h"
#include "test_support/CarSpawnerBase.h"

namespace DemandTests {
namespace {

// A car spawner whose requests the test raises and whose cars the test places.
class TestCarSpawner : public TestSupport::CarSpawnerBase {
 public:
  int spawned = 0;
  // The counter rises when the request is run, not when it is raised, so spawned counts the
  // requests that were let through.
  void Request() {
    RaiseRequest([this] { ++spawned; });
  }
  // Runs each request at once, which stands for the schedule without demand control. A controlled
  // spawner must hold the request back instead.
  void Awake() override {
    onSpawnRequest.Add([](ICarSpawner*, SpawnRequest request) { request(); });
  }
  void ReportCar(Car* car) { onCarSpawned.Invoke(this, car); }
};

class DemandCarSpawnerTest : public DemandTest {
 protected:
  // The truck's location, its car spawner and the demand spawner over it.
  void Build(const std::string& data) {
    Start(data);
    // The entries in the test data carry locationKey 5 and have to match this key, or the spawner
    // would find no entry for its location.
    truck.locationKey = LocationKey::H1_HotDog_Truck;
    auto location = Engine::GameObject::Create("Location");
    controller = location->AddComponent<Core::Locations::LocationController>();
    controller->businessData = Engine::Ptr<Core::Businesses::BusinessData>(&truck);
    locator->Register(controller.get());
    auto carsGo = Engine::GameObject::Create("Cars");
    cars = carsGo->AddComponent<TestCarSpawner>();
    auto demandGo = Engine::GameObject::Create("Demand");
    demand = demandGo->AddComponent<Core::Demand::DemandBasedCarSpawner>();
    demand->carSpawnerEditor = carsGo;
    demand->enterPoint = Engine::Vector3(10.0f, 0.0f, 0.0f);
    demand->decreaseLabelPrefab = Engine::Template("TestDecreaseLabel", [](Engine::GameObject& go) {
      go.AddComponent<Core::Demand::DemandEnergyDecreaseUI>();
    });
    // The references are all set before this first step, so the demand spawner starts with them in
    // place.
    Step(1);
  }
  Core::Businesses::BusinessData truck;
  Engine::Ptr<Core::Locations::LocationController> controller;
  Engine::Ptr<TestCarSpawner> cars;
  Engine::Ptr<Core::Demand::DemandBasedCarSpawner> demand;
};

// Waits with energy are 4 s exactly, and the arrival countdown 4 s more.
const char* const kFixedWaits =
    R"({"isEnable":true,"locationDemainData":[{"locationKey":5,"needEnergyToSpawn":3,)"
    R"("minMaxTimeToSpawn_OnHasEnergy":{"x":4,"y":4},"minMaxTimeToSpawn_OnNotHasEnergy":{"x":6,"y":6}}]})";

TEST_F(DemandCarSpawnerTest, WithDemandOffOrWithoutAnEntryTheCarSpawnerKeepsItsOwnSchedule) {
  for (const char* data : {R"({"isEnable":false})", R"({"isEnable":true})"}) {
    SCOPED_TRACE(data);
    // Drops the locator of the previous pass, since Build registers a new controller for the same
    // location.
    run.locator.reset();
    Build(data);
    EXPECT_FALSE(cars->IsExternallyControlled());
    cars->Request();
    EXPECT_EQ(cars->spawned, 1) << "spawned at once, as without the demand spawner";
  }
}

TEST_F(DemandCarSpawnerTest, TwoRequestsComeOneCarAtATimeTheSecondAfterTheFirstArrivalCountdown) {
  Saved(100, 100);
  Build(kFixedWaits);
  ASSERT_TRUE(cars->IsExternallyControlled());
  cars->Request();
  cars->Request();
  EXPECT_EQ(demand->spawnRequestsDebug, (std::vector<std::string>{"Spawn Request", "Spawn Request"}));
  EXPECT_EQ(demand->GetTimeToNextSpawnInSeconds(), 3u) << "4 s, one tick already gone";
  // The 3 s left until the spawn plus the 4 s arrival countdown.
  EXPECT_EQ(demand->GetTimeToNextArriveInSeconds(), 7u);
  // The checks fall at 4.5, 7.5 and 13 s. The first wait ends by 4 s and its arrival countdown
  // near 8 s, which leaves room for another 4 s wait before the last check.
  Advance(4.5);
  EXPECT_EQ(cars->spawned, 1);
  EXPECT_EQ(demand->QueuedRequests(), 1u);
  Advance(3.0);
  EXPECT_EQ(cars->spawned, 1) << "the second waits for the first arrival countdown";
  Advance(1.5 + 4.0);
  EXPECT_EQ(cars->spawned, 2);
  Advance(5.0);
  EXPECT_FALSE(demand->NextArriveTimer()->IsWork()) << "nothing queued: idle";
}

TEST_F(DemandCarSpawnerTest, EnergyThatArrivesDuringALongWaitShortensItAlsoWhenTheSecondsLeftEqualTheUpperEnd) {
  Saved(0, 100);
  // With energy 3 to 5 s; without it exactly 6 s, so 5 s are left right after the start.
  Build(R"({"isEnable":true,"locationDemainData":[{"locationKey":5,"needEnergyToSpawn":3,)"
        R"("minMaxTimeToSpawn_OnHasEnergy":{"x":3,"y":5},"minMaxTimeToSpawn_OnNotHasEnergy":{"x":6,"y":6}}]})");
  cars->Request();
  ASSERT_EQ(demand->GetTimeToNextSpawnInSeconds(), 5u);
  // The 5 s left equal the upper end of the 3 to 5 s range, so shortening only waits above that
  // end would miss this case.
  service().AddEnergy(3);
  // 5/6 of a value in 3..5, at least 1, truncated: 2 to 4 s, one tick gone.
  EXPECT_LE(demand->GetTimeToNextSpawnInSeconds(), 3u);
  // The drawn value 3 gives 2.5, cut to 2, and 5 gives 4.17, cut to 4; less one tick that is 1 to
  // 3.
  EXPECT_GE(demand->GetTimeToNextSpawnInSeconds(), 1u);
}

TEST_F(DemandCarSpawnerTest, TheCarTakesItsEnergyAtTheEntranceOnceAndAtMostTheBalance) {
  Saved(1, 100);
  Build(kFixedWaits);
  auto carGo = Engine::GameObject::Create("Car");
  auto car = carGo->AddComponent<Core::TrafficSystem::Car>();
  cars->ReportCar(car.get());
  Step(3);
  EXPECT_EQ(Energy(), 1u) << "not yet at the entrance";
  // Only z differs from the enter point, by 1, so the distance check has to include its bound.
  carGo->transform()->SetPosition(Engine::Vector3(10.0f, 0.0f, 1.0f));  // exactly the arrive distance
  Step(2);
  EXPECT_EQ(Energy(), 0u) << "a balance of 1 against a cost of 3 gives 1";
  Step(5);
  EXPECT_EQ(Energy(), 0u);
}

}  // namespace
}  // namespace DemandTests
