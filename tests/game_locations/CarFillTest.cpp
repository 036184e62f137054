// The location fill over car-service bays: the weighted draw, how a drawn car is parked, the
// remote and task switches, and the authoring aids that collect entries and spawners.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../game_traffic/TrafficFixtures.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Locations/CS_CarService/CarPlaceBase.h"
#include "game/Core/Locations/LocationFillSystem/CarPlaceFillHelper.h"
#include "game/Core/Locations/LocationFillSystem/CarsLocationFillHelper.h"
#include "game/Core/TrafficSystem/Cars/CarFactory.h"
#include "game/Core/TrafficSystem/Cars/CarMoveControllerBase.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::CarService::CarPlaceBase;
using Core::LocationFillSystem::CarPlaceFillHelper;
using Core::LocationFillSystem::CarsLocationFillHelper;
using Core::TrafficSystem::Car;
using Core::TrafficSystem::CarFactory;
using Core::TrafficSystem::CarSlot;
using Engine::Ptr;
using Engine::Vector3;

struct Bay {
  Ptr<CarPlaceBase> place;
  Ptr<CarPlaceFillHelper> entry;
  Ptr<CarSlot> slot;
  // The cars the slot was told have arrived.
  std::vector<Car*> entered;
};

// Bays in a row along +x, each at the end of its own straight road from -z; one car factory with
// a driver spawner; the fill helper over them.
class CarFillTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    factory = Factory("Factory");
    auto fillGo = world->CreateGameObject("Fill");
    fill = fillGo->AddComponent<CarsLocationFillHelper>();
    fill->workSpawners = {factory};
    fill->OnSetTask.Add([this](Car* car, CarPlaceBase* place) {
      ASSERT_TRUE(car && car->Actor()) << "a car comes with its driver";
      drawnPlaces.push_back(place);
    });
  }
  void TearDown() override {
    Orvanta::remoteConfig().LocationFillData.reset();
    WorldTest::TearDown();
  }

  Ptr<CarFactory> Factory(const std::string& name) {
    static const Engine::Template driver("Test/FillDriver", [](Engine::GameObject& root) {
      root.AddComponent<Core::Characters::Actors::ActorTaskManager>();
      root.AddComponent<Core::Characters::Actors::Actor>();
    });
    auto go = world->CreateGameObject(name);
    go->SetActive(false);
    auto actors = go->AddComponent<Core::Spawners::ActorSpawner>();
    actors->actorTemplate = driver;
    actors->spawnPoints.emplace_back(go->transform());
    auto made = go->AddComponent<CarFactory>();
    made->actorSpawner = actors;
    made->carTemplates = {TrafficFixtures::CarTemplate()};
    made->spawnPoint = go->transform();
    go->SetActive(true);
    return made;
  }

  Bay& AddBay(int weight, bool inUse = true) {
    const float x = static_cast<float>(bays.size()) * 6.0f;
    const std::string name = "Bay " + std::to_string(bays.size());
    Bay& bay = bays.emplace_back();
    auto go = world->CreateGameObject(name);
    go->transform()->SetPosition(Vector3(x, 0, 0));
    auto slotGo = world->CreateGameObject(name + " Slot");
    slotGo->transform()->SetParent(go->transform(), false);
    bay.slot = slotGo->AddComponent<CarSlot>();
    bay.slot->OnEnterToSlot.Add([&bay](CarSlot*, Car* car) { bay.entered.push_back(car); });
    bay.place = go->AddComponent<CarPlaceBase>();
    bay.place->carSlot = bay.slot;
    bay.place->enterPathNode = road.Add(name + " Road", {Vector3(x, 0, -12), Vector3(x, 0, -6), Vector3(x, 0, 0)});
    bay.entry = go->AddComponent<CarPlaceFillHelper>();
    bay.entry->weight = weight;
    if (!inUse) slotGo->SetActive(false);
    fill->workPlaces.push_back(bay.entry);
    return bay;
  }

  // Starts the helper and lets its delay pass.
  void StartAndWait() {
    fill->ManualStart();
    Advance(fill->fillDelay + 0.1);
  }
  int Parked() const {
    int n = 0;
    for (const auto& bay : bays) n += !bay.slot->IsEmpty();
    return n;
  }
  static size_t LiveCars() { return Engine::FindObjectsOfType<Car>().size(); }
  static size_t LiveDrivers() { return Engine::FindObjectsOfType<Core::Characters::Actors::Actor>().size(); }

  TrafficFixtures::Road road;
  Ptr<CarFactory> factory;
  Ptr<CarsLocationFillHelper> fill;
  std::deque<Bay> bays;
  std::vector<CarPlaceBase*> drawnPlaces;
};

// Each fillable bay stands 1 + weight times in the list; the drawn share of the list gets a car;
// a bay drawn again after it took a car sends the extra car away.
TEST_F(CarFillTest, TheDrawGivesTheDrawnShareOfTheWeightedListACarEach) {
  struct Case {
    const char* name;
    std::vector<int> weights;
    std::optional<float> percent;  // none: the authored 20 to 80
    size_t drawn;                   // cars spawned
    std::optional<int> parked;      // none: one per distinct bay drawn
  };
  const Case cases[] = {
      {"four bays of weight 1: half of eight", {1, 1, 1, 1}, 50.0f, 4, std::nullopt},
      {"four bays of weight 1: all eight", {1, 1, 1, 1}, 100.0f, 8, 4},
      {"a share above the whole takes the whole list", {1, 1, 1, 1}, 150.0f, 8, 4},
      {"one bay of weight 0 between 20 and 80", {0}, std::nullopt, 0, 0},
      {"one bay of weight 0 just under the whole", {0}, 99.9f, 0, 0},
      {"one bay of weight 0, the whole", {0}, 100.0f, 1, 1},
      {"one bay of weight 3 drawn twice", {3}, 50.0f, 2, 1},
      {"weights 2 and 0, three quarters of four", {2, 0}, 75.0f, 3, std::nullopt},
      {"a negative weight adds nothing", {-2}, 100.0f, 1, 1},
      {"nothing drawn at 0", {1, 1}, 0.0f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    SetUp();
    for (int w : c.weights) AddBay(w);
    if (c.percent) fill->minMaxFillPercent = Engine::Vector2(*c.percent, *c.percent);
    StartAndWait();
    EXPECT_EQ(drawnPlaces.size(), c.drawn);
    const std::set<CarPlaceBase*> distinct(drawnPlaces.begin(), drawnPlaces.end());
    EXPECT_EQ(Parked(), c.parked.value_or(static_cast<int>(distinct.size())));
    EXPECT_EQ(LiveCars(), static_cast<size_t>(Parked())) << "every extra car went back to its pool";
    EXPECT_EQ(LiveDrivers(), static_cast<size_t>(Parked())) << "and its driver with it";
    EXPECT_FALSE(log.Contains("Reserved slot was overwritten")) << "no taken slot is reserved again";
    for (const auto& bay : bays) EXPECT_EQ(bay.entered.size(), bay.slot->IsEmpty() ? 0u : 1u);
    bays.clear();
    drawnPlaces.clear();
    road = {};
  }
}

TEST_F(CarFillTest, ADrawnCarIsParkedOnTheBaysPathAndTheSlotToldItHasArrived) {
  Bay& end = AddBay(0);
  Bay& middle = AddBay(0);
  middle.entry->normalizedSpawnDistance = 0.5f;
  fill->minMaxFillPercent = Engine::Vector2(100.0f, 100.0f);
  StartAndWait();
  for (Bay* bay : {&end, &middle}) {
    Car* car = bay->slot->GetCar();
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(bay->slot->IsEmpty());
    EXPECT_EQ(bay->entered, std::vector<Car*>{car});
    const float at = bay->entry->normalizedSpawnDistance;
    auto* mover = car->MoveController();
    ASSERT_TRUE(mover->currentPath);
    const Vector3 expected = mover->currentPath->GetPointAtTime(at);
    EXPECT_NEAR(Engine::Distance(car->transform()->position(), expected), 0.0f, 1e-4f);
    EXPECT_NEAR(car->transform()->position().x, bay->place->transform()->position().x, 1e-3f);
  }
  EXPECT_NEAR(end.slot->GetCar()->transform()->position().z, 0.0f, 1e-3f) << "at the end of the road";
  EXPECT_LT(middle.slot->GetCar()->transform()->position().z, -3.0f) << "half way along it";
}

TEST_F(CarFillTest, OnlyAFreeBayInUseIsDrawnAndABayTakenMeanwhileSendsTheCarAway) {
  Bay& free = AddBay(1);
  Bay& unused = AddBay(1, false);
  Bay& taken = AddBay(1);
  Car* earlier = factory->Spawn().get();
  taken.slot->Reserve(earlier);
  fill->minMaxFillPercent = Engine::Vector2(100.0f, 100.0f);
  StartAndWait();
  EXPECT_EQ(drawnPlaces, (std::vector<CarPlaceBase*>{free.place.get(), free.place.get()})) << "the free bay, twice";
  EXPECT_TRUE(unused.slot->IsEmpty());
  EXPECT_EQ(taken.slot->GetCar(), earlier);
  EXPECT_TRUE(taken.entered.empty());
  EXPECT_EQ(free.entered.size(), 1u);
  EXPECT_FALSE(log.Contains("Reserved slot was overwritten"));

  // The bay filled up between the draw and the fill: the car and its driver leave at once.
  Ptr<Car> late = factory->Spawn();
  Engine::GameObject* driver = late->Actor()->gameObject();
  free.entry->Fill(late.get());
  EXPECT_FALSE(Engine::Pool::IsSpawned(late->gameObject()));
  EXPECT_FALSE(Engine::Pool::IsSpawned(driver));
  EXPECT_NE(free.slot->GetCar(), late.get());
  EXPECT_EQ(free.entered.size(), 1u);
  EXPECT_FALSE(log.Contains("Reserved slot was overwritten"));
}

TEST_F(CarFillTest, TheTasksSwitchStopsAPendingFillAndReallowsItWithOrWithoutAFill) {
  AddBay(0);
  fill->minMaxFillPercent = Engine::Vector2(100.0f, 100.0f);
  fill->ManualStart();
  Advance(0.3);
  fill->DisableFill();
  Advance(1.0);
  EXPECT_TRUE(drawnPlaces.empty()) << "the pending fill was stopped";
  fill->EnableFill(false);
  EXPECT_TRUE(fill->isWork);
  Advance(1.0);
  EXPECT_TRUE(drawnPlaces.empty()) << "allowed again, but not started";
  fill->Fill();
  EXPECT_EQ(drawnPlaces.size(), 1u) << "a fill asked for now runs";
  bays.front().slot->ExitFromSlot();
  drawnPlaces.clear();
  fill->EnableFill(true);
  Advance(0.4);
  EXPECT_TRUE(drawnPlaces.empty()) << "after its delay";
  Advance(0.2);
  EXPECT_EQ(drawnPlaces.size(), 1u);
}

TEST_F(CarFillTest, TheRemoteSwitchDecidesWhetherAnyBayIsFilled) {
  struct Case {
    std::optional<std::string> text;
    size_t drawn;
    bool logged;
  };
  const Case cases[] = {
      {std::nullopt, 1, false},
      {R"({"isEnabled":false})", 0, false},
      {R"({"isEnabled":true})", 1, false},
      {"{}", 1, false},
      {"{not json", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("none"));
    NewWorld();
    SetUp();
    log.Clear();
    Orvanta::remoteConfig().LocationFillData = c.text;
    AddBay(0);
    fill->minMaxFillPercent = Engine::Vector2(100.0f, 100.0f);
    StartAndWait();
    EXPECT_EQ(drawnPlaces.size(), c.drawn);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error) + log.Count(Engine::LogLevel::Warning) > 0, c.logged);
    if (!c.drawn) {
      // Switched off, the entries are never readied, so even a fill asked for draws nothing.
      fill->EnableFill(true);
      Advance(1.0);
      EXPECT_TRUE(drawnPlaces.empty());
    }
    bays.clear();
    drawnPlaces.clear();
    road = {};
  }
}

TEST_F(CarFillTest, TheAuthoringAidsCollectEveryEntryAndSpawnerInactiveOnesIncluded) {
  Bay& first = AddBay(1);
  Bay& second = AddBay(1);
  second.place->gameObject()->SetActive(false);
  Ptr<CarFactory> spare = Factory("Spare factory");
  spare->gameObject()->SetActive(false);
  auto stale = world->CreateGameObject("Stale")->AddComponent<CarPlaceFillHelper>();
  Engine::Object::Destroy(stale->gameObject());
  Step();
  fill->workPlaces = {stale};
  fill->workSpawners = {};
  fill->FindPlaces();
  fill->FindSpawners();
  EXPECT_EQ(fill->workPlaces, (std::vector<Ptr<CarPlaceFillHelper>>{first.entry, second.entry}));
  EXPECT_EQ(fill->workSpawners, (std::vector<Ptr<CarFactory>>{factory, spare}));
}

}  // namespace
