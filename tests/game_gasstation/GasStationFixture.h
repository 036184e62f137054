#pragma once
// A small gas station: a straight road In -> Back -> Front -> Out, pumps at the ends of Back and
// Front (the back one naming the front one as the pump in front), a car factory whose drivers
// have the car and drinking animations, the car spawner with the location's spawn queue, and a
// cashier whose next places are the pumps.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "../game_traffic/TrafficFixtures.h"
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/AnimationEventsHandler.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/Actors/VIP/VIPActorMoneySpawner.h"
#include "game/Core/Characters/Actors/VIP/VIPActorOfferTrigger.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Locations/GS_GasStation/GasStation.h"
#include "game/Core/Locations/GS_GasStation/GasStationCarsSpawner.h"
#include "game/Core/Locations/GS_GasStation/GasStationRegistry.h"
#include "game/Core/TrafficSystem/Cars/CarFactory.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"
#include "game/Core/TrafficSystem/Cars/CarsSpawnQueue.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"
#include "game/Core/UI/VIPActor/VIPActorButtonUI.h"
#include "game/Core/UI/VIPActor/VIPActorUI.h"
#include "test_support/GameTestDoubles.h"
#include "test_support/SceneBuilders.h"
#include "test_support/ShopBuilders.h"
#include "test_support/WorldFixture.h"

namespace GasFixtures {

using Core::Characters::Actors::Actor;
using Core::Interactable::GasStation;
using Core::Interactable::GasStationCarsSpawner;
using Core::Interactable::GasStationRegistry;
using Core::TrafficSystem::Car;

inline const std::vector<std::string>& Triggers() {
  static const std::vector<std::string> names = {"EnterToCar", "ExitFromCar", "TakeFromMid", "TakeFromBot", "DrinkWater"};
  return names;
}

// A customer with a mover, tasks, the animator with the triggers above, the relay of clip events
// and a right hand.
inline void BuildCustomer(Engine::GameObject& root) {
  root.AddComponent<Core::Characters::Actors::ActorMover>()->moveSpeed = 1000.0f;
  root.AddComponent<Core::Characters::Actors::ActorTaskManager>();
  auto controller = std::make_shared<Engine::AnimatorController>();
  for (const auto& trigger : Triggers()) controller->AddTrigger(trigger);
  controller->AddLayer("Base").AddState("Idle", 1.0f, true);
  root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
  root.AddComponent<Core::Characters::Actors::AnimationEventsHandler>();
  root.AddComponent<Core::Characters::Actors::CharacterAnimatorController>();
  auto model = root.AddComponent<Core::Characters::CharacterModel>();
  auto hand = Engine::GameObject::Create("Hand");
  hand->transform()->SetParent(root.transform(), false);
  model->rightHand = hand->transform();
  root.AddComponent<Actor>();
}

// A customer that drives in as a VIP: its offer trigger, its money drop and the wrapper.
inline void BuildVipDriver(Engine::GameObject& root, const Engine::Template& money) {
  BuildCustomer(root);
  root.AddComponent<Core::Characters::Actors::VIPActorMoneySpawner>()->moneyItemPrefab = money;
  auto trigger = Engine::GameObject::Create("OfferTrigger");
  trigger->transform()->SetParent(root.transform(), false);
  trigger->AddComponent<Core::Characters::Actors::VIPActorOfferTrigger>();
  root.AddComponent<Core::Characters::Actors::VIPActorWrapper>();
}

// The VIP offer's provider with a bare popup and button.
inline void WakeVipOffers(Core::UI::Providers::VIPActorOfferUIProvider& offers) {
  offers.vipActorUIPrefab = Engine::UI::UITemplate("T/VIPOfferUI", [](Engine::GameObject& root) {
    root.AddComponent<Core::UI::VIPActorUI>()->content = Engine::UI::CreateUIObject("Content", root.transform());
  });
  offers.vipActorButtonUIPrefab = Engine::Template("T/VIPOfferButton", [](Engine::GameObject& root) {
    root.AddComponent<Core::UI::VIPActorButtonUI>()->button = root.AddComponent<Engine::UI::Button>();
  });
  offers.ManualAwake();
}

inline const Engine::Template& CustomerTemplate() {
  static const Engine::Template original("Test/GasCustomer", BuildCustomer);
  return original;
}

// A car with one seat beside it that the driver walks back to.
inline const Engine::Template& CarTemplate() {
  static const Engine::Template original("Test/GasCar", [](Engine::GameObject& root) {
    TestSupport::BuildLine(root.transform(), "Seats", 1, [](int) { return Engine::Vector3(2, 0, 0); });
    TrafficFixtures::BuildCar(root);
  });
  return original;
}

inline bool Triggered(const Actor& actor, const std::string& name) {
  return actor.gameObject()->GetComponent<Engine::Animator>()->IsTriggerSet(Engine::Animator::StringToHash(name));
}

// The end of the car clip, as the authored clip's event reports it.
inline void EndExitCarClip(Actor& actor) {
  actor.gameObject()->GetComponent<Core::Characters::Actors::AnimationEventsHandler>()->InvokeExitCarAnimationEnd();
}
inline void EndEnterCarClip(Actor& actor) {
  actor.gameObject()->GetComponent<Core::Characters::Actors::AnimationEventsHandler>()->InvokeEnterCarAnimationEnd();
}

// The location's spawn queue over one car spawner's object.
inline Engine::Ptr<Core::TrafficSystem::CarsSpawnQueue> BuildQueue(Engine::GameObject* spawnerGo) {
  auto queueGo = Engine::GameObject::Create("Queue");
  queueGo->SetActive(false);
  auto queue = queueGo->AddComponent<Core::TrafficSystem::CarsSpawnQueue>();
  queue->carSpawnersEditor = {spawnerGo};
  queueGo->SetActive(true);
  return queue;
}

// A car factory at `at` making cars of CarTemplate with CustomerTemplate drivers.
inline Engine::Ptr<Core::TrafficSystem::CarFactory> BuildFactory(Engine::Vector3 at) {
  auto drivers = Engine::GameObject::Create("Drivers")->AddComponent<Core::Spawners::ActorSpawner>();
  drivers->actorTemplate = CustomerTemplate();
  drivers->spawnPoints.emplace_back(Engine::GameObject::Create("Door")->transform());
  auto factoryGo = Engine::GameObject::Create("Factory");
  factoryGo->SetActive(false);
  auto factory = factoryGo->AddComponent<Core::TrafficSystem::CarFactory>();
  factory->carTemplates = {CarTemplate()};
  factory->actorSpawner = drivers;
  factoryGo->transform()->SetPosition(at);
  factoryGo->SetActive(true);
  return factory;
}

struct PumpParts {
  TestSupport::PlaceParts parts;
  Engine::Ptr<GasStation> pump;
  Engine::Ptr<Core::UpgradableStuff> stuff;
  Engine::Ptr<Engine::Animator> animator;
  Engine::Ptr<Engine::Transform> body;
};

class GasStationTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    road.Add("In", {Engine::Vector3(0, 0, -40), Engine::Vector3(0, 0, -20)});
    road.Add("Back", {Engine::Vector3(0, 0, -20), Engine::Vector3(0, 0, -10)});
    road.Add("Front", {Engine::Vector3(0, 0, -10), Engine::Vector3(0, 0, 0)});
    road.Add("Out", {Engine::Vector3(0, 0, 0), Engine::Vector3(0, 0, 40)});
    road.nodes["In"]->nextNodes = {road.nodes["Back"]};
    road.nodes["Back"]->nextNodes = {road.nodes["Front"]};
    road.nodes["Front"]->nextNodes = {road.nodes["Out"]};
    paths = Engine::GameObject::Create("Road")->AddComponent<Core::TrafficSystem::PathCreator>();
    paths->startNode = road.nodes["In"];
    paths->endNode = road.nodes["Out"];

    factory = BuildFactory(Engine::Vector3(0, 0, -40));
    drivers = factory->actorSpawner;

    cashier = TestSupport::BuildPlace<GasStationRegistry>(
        {.name = "Cashier", .at = Engine::Vector3(10, 0, -5), .slots = 2, .active = false});
    registry = cashier.As<GasStationRegistry>();
    registry->interactionTime = 1.0f;
    registry->incomeValue = 5;
    hero = Engine::GameObject::Create("Hero")->AddComponent<TestSupport::TestWorker>();
  }

  // A new world with the road, the factory and the cashier, for one case of a table.
  void Fresh() {
    pumps.clear();
    spawned.clear();
    SetUp();
  }

  // A pump at the end of the node, paying `income`; awake once the cashier is wired to it.
  PumpParts& Pump(const std::string& node, uint64_t income, float initDelay = 0.5f) {
    PumpParts& p = pumps.emplace_back();
    Core::TrafficSystem::PathNode* at = road.nodes.at(node);
    const Engine::Vector3 end = at->Path()->WaypointWorldPosition(at->Path()->WaypointCount() - 1);
    p.parts = TestSupport::BuildPlace<GasStation>({.name = "Pump " + node, .at = end + Engine::Vector3(3, 0, 0), .slots = 1,
                                                   .active = false});
    p.pump = p.parts.As<GasStation>();
    auto slotGo = Engine::GameObject::Create("Pump " + node + " Car Slot");
    slotGo->transform()->SetParent(p.parts.root->transform(), false);
    slotGo->transform()->SetPosition(end);
    p.pump->carSlot = slotGo->AddComponent<Core::TrafficSystem::CarSlot>();
    p.stuff = TestSupport::BuildStuff("Pump " + node + " Stuff", income);
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddTrigger("Invoke");
    controller->AddLayer("Base").AddState("Idle", 1.0f, true);
    p.animator = p.parts.root->AddComponent<Engine::Animator>();
    p.animator->SetRuntimeAnimatorController(controller);
    auto bodyGo = Engine::GameObject::Create("Pump " + node + " Body");
    bodyGo->transform()->SetParent(p.parts.root->transform(), false);
    p.body = bodyGo->transform();
    p.pump->animator = p.animator;
    p.pump->gasStationBody = p.body;
    p.pump->shakeScale = Engine::Vector3(0.3f);
    p.pump->upgradableStuff = p.stuff;
    p.pump->pathNode = at;
    p.pump->interactionTime = 2.0f;
    p.pump->initDelay = initDelay;
    p.pump->nextPlaces = {cashier.place};
    p.pump->progressBar = TestSupport::BuildBar({.name = "Pump " + node + " Bar", .parent = p.parts.root->transform()});
    return p;
  }

  // Wakes the pumps, the cashier over them, and the spawner with its queue.
  void Open(bool withQueue = true) {
    for (auto& p : pumps) p.parts.root->SetActive(true);
    for (auto& p : pumps) registry->nextPlaces.push_back(p.pump);
    cashier.root->SetActive(true);
    auto spawnerGo = Engine::GameObject::Create("Pump Cars");
    spawnerGo->SetActive(false);
    spawner = spawnerGo->AddComponent<GasStationCarsSpawner>();
    spawner->carFactory = factory;
    spawner->pathCreator = paths;
    for (auto& p : pumps) spawner->gasStations.push_back(p.pump);
    spawner->OnCarSpawned().Add([this](Core::TrafficSystem::ICarSpawner*, Car* car) { spawned.emplace_back(car); });
    spawnerGo->SetActive(true);
    if (withQueue) queue = BuildQueue(spawnerGo.get());
  }

  static void Display(PumpParts& p) { p.stuff->onStuffDisplayed.Invoke(true); }
  static Car* ParkedCar(const PumpParts& p) {
    auto* slot = p.pump->CarSlot();
    return slot && !slot->IsEmpty() ? slot->GetCar() : nullptr;
  }
  bool RunUntilParked(const PumpParts& p, double seconds = 20.0) {
    return RunUntil([&p] { return !p.pump->IsEmpty(); }, seconds);
  }

  // Stands the hero at the pump until the refuelling is done, then lets the driver out.
  void Refuel(PumpParts& p) {
    p.parts.area->Interact(hero.get());
    Advance(p.pump->interactionTime + 0.3);
    p.parts.area->StopInteract(hero.get());
  }
  // The cashier's timed service with the hero at it.
  void ServeAtCashier() {
    cashier.area->Interact(hero.get());
    Advance(registry->interactionTime + 0.3);
    cashier.area->StopInteract(hero.get());
  }

  TrafficFixtures::Road road;
  Engine::Ptr<Core::TrafficSystem::PathCreator> paths;
  Engine::Ptr<Core::Spawners::ActorSpawner> drivers;
  Engine::Ptr<Core::TrafficSystem::CarFactory> factory;
  TestSupport::PlaceParts cashier;
  GasStationRegistry* registry = nullptr;
  std::deque<PumpParts> pumps;
  Engine::Ptr<GasStationCarsSpawner> spawner;
  Engine::Ptr<Core::TrafficSystem::CarsSpawnQueue> queue;
  std::vector<Engine::Ptr<Car>> spawned;
  Engine::Ptr<TestSupport::TestWorker> hero;
};

}  // namespace GasFixtures
