// The real game from a fresh phone, with a small road laid beside the city's street: real
// customer cars with real customers at the wheel come from a car factory through the spawn queue,
// drive in past a junction, a pump and a bay, park, and leave again (the pump's car drives on to
// the road's exit, the bay's car backs out), and go back to their pool to come out again.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "content/Cars.h"
#include "content/Customers.h"
#include "engine/core/Pool.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarActorSlot.h"
#include "game/Core/TrafficSystem/Cars/CarFactory.h"
#include "game/Core/TrafficSystem/Cars/CarMovePathChecker.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"
#include "game/Core/TrafficSystem/Cars/CarsSpawnQueue.h"
#include "game/Core/TrafficSystem/Cars/ICarSpawner.h"
#include "game/Core/TrafficSystem/Path/CrossRoadsTrigger.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"
#include "test_support/CarSpawnerBase.h"

namespace PlayTest {
namespace {

using Core::Characters::Actors::Actor;
using Core::TrafficSystem::Car;
using Core::TrafficSystem::CarSlot;
using Core::TrafficSystem::ICarSpawner;
using Core::TrafficSystem::PathNode;
using Engine::Vector3;

double Now() { return Engine::Time::timeAsDouble(); }

// What a business's car spawner and its car places do with their cars: a free slot asks for a
// car; the request, run by the spawn queue, takes one from the factory, reserves the slot and
// drives it in; the car stays a while and is sent away, backward over the place's exit node or
// on along the route to the network's exit; the emptied slot asks again.
class CarPlacesFixture : public TestSupport::CarSpawnerBase {
 public:
  struct Place {
    Engine::Ptr<CarSlot> slot;
    PathNode* node = nullptr;
    // Reversed over to leave; without one the car drives on to the exit.
    PathNode* exitNode = nullptr;
    // The car halts short of the end of its node by this point's distance from that end.
    Engine::Ptr<Engine::Transform> stopPoint;
  };
  Core::TrafficSystem::CarFactory* factory = nullptr;
  Core::TrafficSystem::PathCreator* network = nullptr;
  std::vector<Place> places;
  float stay = 5.0f;

  // Every place asks for its first car at once.
  void Open() {
    for (Place& place : places) {
      place.slot->OnEnterToSlot.Add(
          [this, &place](CarSlot*, Car* car) {
            Engine::Tweening::DOVirtual::DelayedCall(stay, [this, &place, car] { SendAway(place, car); }).AddGuard(*this);
          },
          this);
      place.slot->OnExitFromSlot.Add([this, &place](CarSlot*, Car*) { RequestCar(place); }, this);
      RequestCar(place);
    }
  }

 private:
  void RequestCar(Place& place) {
    RaiseRequest([this, &place] { SendIn(place); });
  }
  void SendIn(Place& place) {
    Engine::Ptr<Car> car = factory->Spawn();
    if (!car) return;
    auto route = network->GetPathFromStart(place.node);
    if (route && place.slot->IsEmpty()) {
      place.slot->Reserve(car.get());
      car->MoveByPathForward(*route, [slot = place.slot] { slot->EnterToSlot(); }, place.stopPoint.get());
    }
    onCarSpawned.Invoke(this, car.get());
  }
  void SendAway(Place& place, Car* car) {
    if (place.exitNode) {
      car->MoveByPathBackward({place.exitNode}, [slot = place.slot, car] {
        slot->ExitFromSlot();
        car->Despawn();
      });
      return;
    }
    auto route = network->GetPathToEndNode(place.node);
    place.slot->ExitFromSlot();
    if (!route) return;
    route->erase(route->begin());  // the car already stands at the end of the place's node
    car->MoveByPathForward(*route, [car] { car->Despawn(); });
  }
};

// One car's trip from the factory to its pool, as seen from outside.
struct Visit {
  Car* car = nullptr;
  Actor* driver = nullptr;
  CarSlot* slot = nullptr;
  double spawnedAt = -1.0, parkedAt = -1.0, leftSlotAt = -1.0, goneAt = -1.0;
  Vector3 parkedPosition{0.0f}, gonePosition{0.0f}, goneFacing{0.0f};
  bool driverSeatedOnArrival = false;
  bool driverGoneWithCar = false;
};

class CarsPlayTest : public PlayFixture {
 protected:
  // Beside the street (x 25): the entry road north through a junction, a pump, and a fork where a
  // lane turns west to a bay and the loop runs east, back south and west across the junction to
  // the exit road.
  void BuildRoad() {
    road = Content::BuildRoadNetwork("CarRoad",
                                     {{"Entry", {{25, 0, -30}, {25, 0, -14}}, {"Cross"}},
                                      {"Cross", {{25, 0, -14}, {25, 0, -2}}, {"ToPump"}},
                                      {"ToPump", {{25, 0, -2}, {25, 0, 6}}, {"Pump"}},
                                      {"Pump", {{25, 0, 6}, {25, 0, 12}}, {"Fork"}},
                                      {"Fork", {{25, 0, 12}, {25, 0, 18}}, {"BayLane", "Loop"}},
                                      {"BayLane", {{25, 0, 18}, {17, 0, 18}}, {"Bay"}},
                                      {"Bay", {{17, 0, 18}, {17, 0, 26}}, {}},
                                      {"BayExit", {{17, 0, 18}, {17, 0, 26}}, {}},
                                      {"Loop", {{25, 0, 18}, {25, 0, 24}, {32, 0, 27}, {38, 0, 22}, {38, 0, -8}},
                                       {"ExitCross"}},
                                      {"ExitCross", {{38, 0, -8}, {12, 0, -8}}, {"Exit"}},
                                      {"Exit", {{12, 0, -8}, {12, 0, -30}}, {}}},
                                     "Entry", "Exit");
    junction = Content::BuildCrossing("Junction", Vector3(25, 1, -8), Vector3(8, 2, 8));
  }

  // The real customer spawner on the street's pavement, and a factory at the road's start.
  void BuildFactory() {
    auto customersGo = Engine::GameObject::Create("CarCustomers");
    customersGo->SetActive(false);
    auto door = Engine::GameObject::Create("CarCustomers Spawn Point");
    door->transform()->SetParent(customersGo->transform(), false);
    door->transform()->SetPosition(Vector3(3, 0, -20));
    customers = customersGo->AddComponent<Core::Spawners::ActorSpawner>().get();
    customers->spawnPointsParent = customersGo->transform();
    customers->spawnPoints = {door->transform()};
    customers->actorsPresetsData = Engine::Ptr<Core::ActorsPresetsData>(&Content::ActorsPresets());
    customers->actorTemplate = Content::CustomerTemplate();
    customersGo->SetActive(true);
    customers->ManualAwake();

    auto factoryGo = Engine::GameObject::Create("CarFactory");
    factoryGo->transform()->SetPosition(Vector3(25, 0, -30));
    factoryGo->SetActive(false);
    factory = factoryGo->AddComponent<Core::TrafficSystem::CarFactory>().get();
    factory->actorSpawner = customers;
    factory->carTemplates = Content::CustomerCarTemplates();
    factoryGo->SetActive(true);
  }

  // The pump lets its car drive on; the bay halts its car 3 m before the bay's end and backs it
  // out. The queue runs the places' requests.
  void BuildPlaces() {
    auto placesGo = Engine::GameObject::Create("CarPlaces");
    auto place = [&](const std::string& name, const Vector3& at) {
      auto go = Engine::GameObject::Create(name);
      go->transform()->SetParent(placesGo->transform(), false);
      go->transform()->SetPosition(at);
      auto slotGo = Engine::GameObject::Create(name + " Slot");
      slotGo->transform()->SetParent(go->transform(), false);
      return slotGo->AddComponent<CarSlot>();
    };
    pumpSlot = place("Pump", Vector3(25, 0, 12)).get();
    baySlot = place("Bay", Vector3(17, 0, 23)).get();
    placesGo->SetActive(false);
    spawner = placesGo->AddComponent<CarPlacesFixture>().get();
    spawner->factory = factory;
    spawner->network = road.creator;
    spawner->places = {{.slot = pumpSlot, .node = road.nodes.at("Pump")},
                       {.slot = baySlot,
                        .node = road.nodes.at("Bay"),
                        .exitNode = road.nodes.at("BayExit"),
                        .stopPoint = baySlot->transform()->parent()}};
    placesGo->SetActive(true);

    auto queueGo = Engine::GameObject::Create("CarsSpawnQueue");
    queueGo->SetActive(false);
    queue = queueGo->AddComponent<Core::TrafficSystem::CarsSpawnQueue>().get();
    queue->carSpawnersEditor = {Engine::Ptr<Engine::GameObject>(placesGo.get())};
    queueGo->SetActive(true);
  }

  // Writes down every trip as it happens.
  void Watch() {
    customers->OnActorSpawned().Add([this](Core::Characters::ICharacter* c) {
      if (auto* actor = dynamic_cast<Actor*>(c)) customersSpawned.insert(actor);
    });
    spawner->OnCarSpawned().Add([this](ICarSpawner*, Car* car) {
      Visit visit{.car = car, .driver = car->Actor(), .spawnedAt = Now()};
      visit.slot = pumpSlot->GetCar() == car ? pumpSlot : baySlot->GetCar() == car ? baySlot : nullptr;
      current[car] = visits.size();
      visits.push_back(visit);
      if (!watchedCars.insert(car).second) return;
      car->OnDespawn.Add(
          [this, car](Core::TrafficSystem::CarBase*) {
            Visit& v = visits[current.at(car)];
            v.goneAt = Now();
            v.gonePosition = car->transform()->position();
            v.goneFacing = car->transform()->forward();
            v.driverGoneWithCar = v.driver && !Engine::Pool::IsSpawned(v.driver->gameObject());
          },
          car);
    });
    for (CarSlot* slot : {pumpSlot, baySlot}) {
      slot->OnEnterToSlot.Add([this](CarSlot*, Car* car) {
        Visit& v = visits[current.at(car)];
        v.parkedAt = Now();
        v.parkedPosition = car->transform()->position();
        v.driverSeatedOnArrival = v.driver && v.driver->CurrentCar.get() == car &&
                                  car->actorSlot->CurrentActor() == v.driver &&
                                  v.driver->transform()->parent() == car->actorSlot->sitPlace.get();
      });
      slot->OnExitFromSlot.Add([this](CarSlot*, Car* car) { visits[current.at(car)].leftSlotAt = Now(); });
    }
  }

  static float Flat(const Vector3& a, const Vector3& b) {
    Vector3 d = a - b;
    d.y = 0.0f;
    return Engine::Magnitude(d);
  }
  bool InJunction(Car* car) const {
    for (const auto& entry : junction->carsInsideMap)
      if (entry.second.get() == car) return true;
    return false;
  }

  Content::RoadNetwork road;
  Core::TrafficSystem::CrossRoadsTrigger* junction = nullptr;
  Core::Spawners::ActorSpawner* customers = nullptr;
  Core::TrafficSystem::CarFactory* factory = nullptr;
  CarPlacesFixture* spawner = nullptr;
  Core::TrafficSystem::CarsSpawnQueue* queue = nullptr;
  CarSlot* pumpSlot = nullptr;
  CarSlot* baySlot = nullptr;

  std::vector<Visit> visits;
  std::map<Car*, size_t> current;
  std::set<Car*> watchedCars;
  std::set<Actor*> customersSpawned;
};

TEST_F(CarsPlayTest, CustomerCarsDriveInGiveWayParkLeaveAndComeBackFromTheirPool) {
  BootToCity();
  BuildRoad();
  BuildFactory();
  BuildPlaces();
  Watch();
  spawner->Open();
  ASSERT_EQ(visits.size(), 1u) << "the first request runs at once";

  // The first two trips: the second car waits at the junction while the first is inside, then
  // stops behind it while it is parked at the pump.
  ASSERT_EQ(visits[0].slot, pumpSlot);
  Car* first = visits[0].car;
  bool heldAtJunction = false, releasedOnceClear = false, blockedBehind = false;
  Vector3 blockedFrom{0.0f}, blockedTo{0.0f};
  float blockedGap = 0.0f;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (visits.size() < 2) return false;
        Car* second = visits[1].car;
        if (!second->IsCanMove()) heldAtJunction = heldAtJunction || InJunction(first);
        else if (heldAtJunction && !releasedOnceClear) releasedOnceClear = !InJunction(first);
        const bool firstParked = visits[0].parkedAt >= 0.0 && visits[0].leftSlotAt < 0.0;
        if (firstParked && !second->movePathChecker->IsPathFree()) {
          if (!blockedBehind) blockedFrom = second->transform()->position();
          blockedBehind = true;
          blockedTo = second->transform()->position();
          blockedGap = Flat(first->transform()->position(), blockedTo);
        }
        return visits[1].parkedAt >= 0.0;
      },
      60.0));
  Visit pump = visits[0], bay = visits[1];
  EXPECT_EQ(bay.slot, baySlot);
  EXPECT_NE(pump.car, bay.car);
  EXPECT_NEAR(bay.spawnedAt - pump.spawnedAt, 1.6, 1.5 / 60.0) << "one car per spawn interval";
  for (const Visit& v : {pump, bay}) {
    ASSERT_NE(v.driver, nullptr);
    EXPECT_TRUE(customersSpawned.count(v.driver)) << "the driver is one of the street's customers";
    EXPECT_TRUE(v.driverSeatedOnArrival) << "it drove in at the wheel";
  }
  EXPECT_TRUE(heldAtJunction) << "the second car gave way at the junction";
  EXPECT_TRUE(releasedOnceClear) << "and drove on once the first had left it";
  EXPECT_TRUE(blockedBehind) << "the second car stopped behind the parked one";
  EXPECT_LT(Flat(blockedFrom, blockedTo), 0.01f) << "and stood still there";
  EXPECT_GT(blockedGap, 4.6f);
  EXPECT_LT(blockedGap, 9.0f);
  EXPECT_GT(bay.parkedAt, pump.leftSlotAt + 0.3) << "it moved on only after the pump's car had left";
  // Parked: the pump's car at the end of the pump's node, the bay's short of the bay's end.
  EXPECT_LT(Flat(pump.parkedPosition, Vector3(25, 0, 12)), 0.1f);
  EXPECT_LT(Flat(bay.parkedPosition, Vector3(17, 0, 24)), 0.5f);

  // Both leave: the pump's car on to the exit, the bay's car backward over its exit node; both
  // return to their pool, their drivers with them, and come out again for later customers.
  auto cameBack = [&](Car* car) {
    for (size_t i = 2; i < visits.size(); ++i)
      if (visits[i].car == car && visits[i].parkedAt >= 0.0) return true;
    return false;
  };
  ASSERT_TRUE(RunUntil([&] { return cameBack(pump.car) && cameBack(bay.car); }, 240.0));
  pump = visits[0];
  bay = visits[1];
  EXPECT_LT(Flat(pump.gonePosition, Vector3(12, 0, -30)), 0.1f) << "driven on to the end of the exit road";
  EXPECT_GT(bay.leftSlotAt, bay.parkedAt);
  EXPECT_DOUBLE_EQ(bay.goneAt, bay.leftSlotAt) << "it left the slot when it had backed out";
  EXPECT_LT(Flat(bay.gonePosition, Vector3(17, 0, 18)), 0.1f) << "backed out to the start of the exit node";
  EXPECT_GT(Engine::Dot(bay.goneFacing, Vector3(0, 0, 1)), 0.9f) << "facing into the bay";
  EXPECT_TRUE(pump.driverGoneWithCar && bay.driverGoneWithCar);
  for (size_t i = 1; i < visits.size(); ++i)
    EXPECT_GE(visits[i].spawnedAt - visits[i - 1].spawnedAt, 1.6 - 1e-3) << "one car per spawn interval";
  for (const Visit& v : visits) {
    if (v.parkedAt < 0.0) continue;
    EXPECT_TRUE(v.driverSeatedOnArrival) << "each car comes with its driver";
    EXPECT_TRUE(customersSpawned.count(v.driver));
  }
}

}  // namespace
}  // namespace PlayTest
