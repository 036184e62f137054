#pragma once
// One service bay at the end of a straight road In -> Bay, with a separate exit node to back out
// over, a car factory whose drivers have the car animations (from the gas station tests), the
// bay's car spawner with the location's spawn queue, a wait slot and a money pile, equipment
// paying 100 a car, and states that write into a journal and complete when told.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "../game_gasstation/GasStationFixture.h"
#include "game/Core/Businesses/OnStuffUpgradeBehavior.h"
#include "game/Core/Businesses/StuffSettings.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Locations/CS_CarService/CarServicePlace.h"
#include "game/Core/Locations/CS_CarService/CarSpawner.h"

namespace BayFixtures {

using Core::CarService::CarPlaceBase;
using Core::CarService::CarServicePlace;
using Core::CarService::CarServiceState;
using Core::CarService::CarSpawner;
using Core::Characters::Actors::Actor;
using Core::TrafficSystem::Car;

// A state that journals what the bay asks of it and completes when the test says so.
class JournalState : public CarServiceState {
 public:
  StateEvent onStart, onComplete;
  std::vector<std::string>* journal = nullptr;
  Engine::Ptr<Car> car;

  StateEvent& OnStateStart() override { return onStart; }
  StateEvent& OnStateComplete() override { return onComplete; }
  void Setup(Car* /*c*/) override { Write("setup " + gameObject()->name()); }
  void EnterState(Car* c) override {
    car = c;
    Write("enter " + gameObject()->name());
  }
  void ExitState(Car* c) override { onComplete.Invoke(this, c); }
  // Done, with the worker recorded (or none).
  void Complete(Core::Characters::IInteractableObject* worker = nullptr) {
    if (worker) SetLastInteractedObject(worker);
    ExitState(car.get());
  }

 private:
  void Write(const std::string& line) {
    if (journal) journal->push_back(line);
  }
};

class BayTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    states.clear();
    spawned.clear();
    journal.clear();
    spawner = nullptr;
    queue = nullptr;
    road.Add("In", {Engine::Vector3(0, 0, -40), Engine::Vector3(0, 0, -20)});
    road.Add("Bay", {Engine::Vector3(0, 0, -20), Engine::Vector3(0, 0, 0)});
    road.Add("Exit", {Engine::Vector3(20, 0, -20), Engine::Vector3(0, 0, 0)});
    road.nodes["In"]->nextNodes = {road.nodes["Bay"]};
    paths = Engine::GameObject::Create("Road")->AddComponent<Core::TrafficSystem::PathCreator>();
    paths->startNode = road.nodes["In"];

    auto drivers = Engine::GameObject::Create("Drivers")->AddComponent<Core::Spawners::ActorSpawner>();
    drivers->actorTemplate = GasFixtures::CustomerTemplate();
    drivers->spawnPoints.emplace_back(Engine::GameObject::Create("Door")->transform());
    auto factoryGo = Engine::GameObject::Create("Factory");
    factoryGo->SetActive(false);
    factory = factoryGo->AddComponent<Core::TrafficSystem::CarFactory>();
    factory->carTemplates = {GasFixtures::CarTemplate()};
    factory->actorSpawner = drivers;
    factoryGo->transform()->SetPosition(Engine::Vector3(0, 0, -40));
    factoryGo->SetActive(true);

    waitPlace = TestSupport::BuildPlaceParts({.name = "Bay Wait", .at = Engine::Vector3(6, 0, 0), .slots = 1});
    hero = Engine::GameObject::Create("Hero")->AddComponent<TestSupport::TestWorker>();

    root = Engine::GameObject::Create("Bay");
    root->SetActive(false);
    auto slotGo = Engine::GameObject::Create("Bay Car Slot");
    slotGo->transform()->SetParent(root->transform(), false);
    auto parked = Engine::GameObject::Create("Bay Cars");
    parked->transform()->SetParent(root->transform(), false);
    bay = root->AddComponent<CarServicePlace>();
    bay->carSlot = slotGo->AddComponent<Core::TrafficSystem::CarSlot>();
    bay->enterPathNode = road.nodes["Bay"];
    bay->exitPathNode = road.nodes["Exit"];
    bay->carParent = parked->transform();
    bay->actorWaitSlot = waitPlace.slots[0];
    bay->incomeHolder = waitPlace.pile;
    stuff = TestSupport::BuildStuff("Bay Stuff", 100);
    // Further levels paying the same, for the upgrades.
    for (int level = 2; level <= 5; ++level) {
      auto next = std::make_shared<Core::StuffUpgrade>(*stuff->upgrades[0]);
      next->level = level;
      stuff->upgrades.push_back(next);
    }
    bay->upgradableStuff = stuff;
    bay->onStuffUpgradeBehavior = root->AddComponent<Core::OnStuffUpgradeBehavior>();
  }

  JournalState* NewState(const std::string& name) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetParent(root->transform(), false);
    auto state = go->AddComponent<JournalState>();
    state->journal = &journal;
    states.emplace_back(state);
    return state.get();
  }
  static std::vector<Engine::Ptr<CarServiceState>> Chain(const std::vector<JournalState*>& list) {
    return {list.begin(), list.end()};
  }

  // Wakes the bay with its chains, the spawner and (when asked) the queue, and records events.
  void Open(bool withQueue = true) {
    root->SetActive(true);
    bay->OnReadyToReserve.Add([this](CarPlaceBase*) { Write("ready"); });
    bay->OnSlotAvailable.Add([this](CarPlaceBase*) { Write("available"); });
    bay->OnServiceStart.Add([this](CarPlaceBase*) { Write("service start"); });
    bay->OnServiceComplete.Add([this](CarPlaceBase*) { Write("service complete " + std::to_string(Paid())); });
    bay->carSlot->OnEnterToSlot.Add([this](Core::TrafficSystem::CarSlot*, Car*) { Write("parked"); });
    bay->carSlot->OnExitFromSlot.Add([this](Core::TrafficSystem::CarSlot*, Car*) { Write("vacated"); });
    auto spawnerGo = Engine::GameObject::Create("Bay Cars Spawner");
    spawnerGo->SetActive(false);
    spawner = spawnerGo->AddComponent<CarSpawner>();
    spawner->carFactory = factory;
    spawner->pathCreator = paths;
    spawner->carPlaces = {bay};
    spawner->OnCarSpawned().Add([this](Core::TrafficSystem::ICarSpawner*, Car* car) {
      spawned.emplace_back(car);
      Write("spawned");
    });
    spawnerGo->SetActive(true);
    if (!withQueue) return;
    auto queueGo = Engine::GameObject::Create("Queue");
    queueGo->SetActive(false);
    queue = queueGo->AddComponent<Core::TrafficSystem::CarsSpawnQueue>();
    queue->carSpawnersEditor = {spawnerGo};
    queueGo->SetActive(true);
  }
  void Display() { stuff->onStuffDisplayed.Invoke(true); }
  uint64_t Paid() const { return waitPlace.pile->TotalIncome(); }
  Car* Parked() const { return bay->carSlot->IsEmpty() ? nullptr : bay->carSlot->GetCar(); }
  bool RunUntilParked(double seconds = 30.0) {
    return RunUntil([this] { return Has("parked"); }, seconds);
  }
  bool Has(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }
  // From the announcement to the driver out of the parked car.
  Actor* ParkAndLetOut() {
    Display();
    if (!RunUntilParked()) return nullptr;
    Advance(0.2);
    Actor* driver = Parked()->Actor();
    GasFixtures::EndExitCarClip(*driver);
    Step(2);
    return driver;
  }
  // The driver walks back, gets in and the bay pays.
  void BackIn(Actor* driver) {
    Step(3);
    GasFixtures::EndEnterCarClip(*driver);
  }
  void Write(const std::string& line) { journal.push_back(line); }
  // Information lines that are exactly `text`.
  size_t InfoLines(const std::string& text) const {
    return static_cast<size_t>(std::count_if(log.entries().begin(), log.entries().end(), [&](const Engine::LogEntry& e) {
      return e.level == Engine::LogLevel::Info && e.text == text;
    }));
  }

  TrafficFixtures::Road road;
  Engine::Ptr<Core::TrafficSystem::PathCreator> paths;
  Engine::Ptr<Core::TrafficSystem::CarFactory> factory;
  TestSupport::PlaceParts waitPlace;
  Engine::Ptr<Engine::GameObject> root;
  Engine::Ptr<CarServicePlace> bay;
  Engine::Ptr<Core::UpgradableStuff> stuff;
  Engine::Ptr<CarSpawner> spawner;
  Engine::Ptr<Core::TrafficSystem::CarsSpawnQueue> queue;
  std::vector<Engine::Ptr<JournalState>> states;
  std::vector<Engine::Ptr<Car>> spawned;
  std::vector<std::string> journal;
  Engine::Ptr<TestSupport::TestWorker> hero;
};

}  // namespace BayFixtures
