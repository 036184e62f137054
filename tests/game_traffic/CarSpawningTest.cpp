/*
 * Checks how car spawns are paced and what a spawned car brings along. In the first half, spawners
 * raise requests that a queue runs one at a time with a cooldown between them, and an outside
 * pacer can hold a spawner's requests and hand them back later. In the second half, a factory
 * takes cars from the pool, puts them at its spawn point and seats a driver. The pacing tests
 * compare labels with clock times; the factory tests reuse one pooled car to see what a despawn
 * keeps.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "TrafficFixtures.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/TrafficSystem/Cars/CarFactory.h"
#include "game/Core/TrafficSystem/Cars/CarsSpawnQueue.h"
#include "game/Core/TrafficSystem/Cars/ICarSpawner.h"
#include "game/Core/TrafficSystem/Path/ObstacleMarker.h"
#include "test_support/CarSpawnerBase.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Characters::Actors::Actor;
using Core::TrafficSystem::Car;
using Core::TrafficSystem::CarFactory;
using Core::TrafficSystem::CarsSpawnQueue;
using Core::TrafficSystem::ICarSpawner;

// A business's car spawner as far as pacing goes: each request notes when it ran.
class SpawnerFixture : public TestSupport::CarSpawnerBase {
 public:
  std::vector<std::string>* ran = nullptr;

  // The closure copies label because it may run long after this call has returned, and ran must be
  // set by then. The event carries no car, since the pacer only needs to know that the spawn
  // happened.
  void Request(const std::string& label) {
    SpawnRequest request = [this, label] {
      // Cuts the seconds to four characters without rounding: 1.6 prints as 1.600000 and is noted
      // as 1.60. From 10 s on, only one decimal would be left.
      ran->push_back(label + " " + std::to_string(Engine::Time::timeAsDouble()).substr(0, 4));
      onCarSpawned.Invoke(this, nullptr);
    };
    RaiseRequest(std::move(request));
  }
};

// An outside pacer: takes the spawner over and hands each request back a while later, the next
// one only after the car of the last has been spawned.
class PacerFixture {
 public:
  // Both handlers capture this and are not removed here, so the pacer has to outlive the requests
  // its spawner raises.
  PacerFixture(ICarSpawner& spawner, float delay) : spawner_(spawner), delay_(delay) {
    spawner.SetIsExternallyControlled(true);
    spawner.OnInternalSpawnRequest().Add([this](ICarSpawner*, ICarSpawner::SpawnRequest r) {
      waiting_.push_back(std::move(r));
      // Only a request that finds the list empty starts a timer. While a car is still awaited none
      // is started, because the handler below does so once that car is out.
      if (waiting_.size() == 1 && !awaitingCar_) Schedule();
    });
    spawner.OnCarSpawned().Add([this](ICarSpawner*, Car*) {
      awaitingCar_ = false;
      if (!waiting_.empty()) Schedule();
    });
  }

 private:
  void Schedule() {
    Engine::Tweening::DOVirtual::DelayedCall(delay_, [this] {
      auto request = std::move(waiting_.front());
      waiting_.pop_front();
      // Must come before the invoke, as the request can run inside it and raise the spawned event,
      // which clears the flag. Set afterwards, the flag could stay true with no car to come, and
      // the next request would never be scheduled.
      awaitingCar_ = true;
      spawner_.InvokeSpawnRequest(std::move(request));
    });
  }
  ICarSpawner& spawner_;
  float delay_;
  std::deque<ICarSpawner::SpawnRequest> waiting_;
  bool awaitingCar_ = false;
};

class SpawnQueueTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto queueGo = world->CreateGameObject("Queue");
    // Inactive while the spawner list is filled and validated, so the queue becomes active with
    // its list complete.
    queueGo->SetActive(false);
    queue = queueGo->AddComponent<CarsSpawnQueue>().get();
    for (const char* name : {"Bays", "Pumps"}) {
      auto go = world->CreateGameObject(name);
      spawners.push_back(go->AddComponent<SpawnerFixture>().get());
      spawners.back()->ran = &ran;
      queue->carSpawnersEditor.emplace_back(go.get());
    }
    // An object without a spawner and a null entry, for OnValidate to remove: four entries go in
    // and two stay.
    queue->carSpawnersEditor.emplace_back(world->CreateGameObject("No spawner").get());
    queue->carSpawnersEditor.emplace_back(nullptr);
    queue->OnValidate();
    queueGo->SetActive(true);
  }

  CarsSpawnQueue* queue = nullptr;
  std::vector<SpawnerFixture*> spawners;
  std::vector<std::string> ran;
};

TEST_F(SpawnQueueTest, RequestsRunOneIntervalApartAndAtOnceAfterAQuietSpell) {
  EXPECT_EQ(queue->carSpawnersEditor.size(), 2u) << "entries without a spawner are dropped";
  spawners[0]->Request("bay 1");
  spawners[1]->Request("pump 1");
  spawners[0]->Request("bay 2");
  // The first request ran within its own call and has left the queue, so two labels remain of
  // three.
  EXPECT_EQ(queue->spawnQueueDebug, (std::vector<std::string>{"Spawn Request", "Spawn Request"}));
  // The runs fall at 0, 1.6 and 3.2 s. The last cooldown ends at 4.8, so a request made at 5.2
  // need not wait.
  Advance(5.2 - 1e-6);
  spawners[1]->Request("pump 2");  // 2 s after the last run, into an empty queue
  EXPECT_EQ(ran, (std::vector<std::string>{"bay 1 0.00", "pump 1 1.60", "bay 2 3.20", "pump 2 5.20"}));
  EXPECT_TRUE(queue->spawnQueue.empty());
  EXPECT_TRUE(queue->spawnQueueDebug.empty());
}

TEST_F(SpawnQueueTest, ARequestRunsWhileStillAtTheHead) {
  size_t seenInQueue = 0;
  // With no cooldown on, the request runs before AddToQueue returns. It sees a size of 1 because
  // its entry is removed only after it has run.
  queue->AddToQueue([&] { seenInQueue = queue->spawnQueue.size(); });
  EXPECT_EQ(seenInQueue, 1u);
  EXPECT_TRUE(queue->isSpawnCooldown);
  Advance(1.7);
  EXPECT_FALSE(queue->isSpawnCooldown);
}

TEST_F(SpawnQueueTest, AnOutsidePacerHandsTheRequestsBackToTheQueue) {
  PacerFixture pacer(*spawners[0], 2.5f);
  // Bay 1 starts the 2.5 s timer and bay 2 only joins the list. At 2.5 the cooldown from pump 1 is
  // over, so bay 1 runs at once; its spawned event starts the next timer, giving 2.5 + 2.5 = 5.0.
  spawners[0]->Request("bay 1");
  spawners[0]->Request("bay 2");
  spawners[1]->Request("pump 1");
  EXPECT_EQ(ran, (std::vector<std::string>{"pump 1 0.00"})) << "the paced requests wait for the pacer";
  Advance(6.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"pump 1 0.00", "bay 1 2.50", "bay 2 5.00"}));
}

// A factory over a customer spawner, its spawn point off the origin.
class CarFactoryTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Static, so the driver template is built once and shared by the tests of this fixture.
    static const Engine::Template driver("Test/Driver", [](Engine::GameObject& root) {
      root.AddComponent<Core::Characters::Actors::ActorTaskManager>();
      root.AddComponent<Actor>();
    });
    auto spawnerGo = world->CreateGameObject("Customers");
    actors = spawnerGo->AddComponent<Core::Spawners::ActorSpawner>().get();
    actors->actorTemplate = driver;
    actors->spawnPoints.emplace_back(world->CreateGameObject("Door")->transform());
    auto factoryGo = world->CreateGameObject("Factory");
    auto point = world->CreateGameObject("CarsIn");
    point->transform()->SetPosition(Engine::Vector3(5, 0, 5));
    // Inactive until the car template and the spawn point are set, so the factory never becomes
    // active half configured.
    factoryGo->SetActive(false);
    factory = factoryGo->AddComponent<CarFactory>().get();
    factory->carTemplates = {TrafficFixtures::CarTemplate()};
    factory->spawnPoint = point->transform();
    factoryGo->SetActive(true);
  }

  Core::Spawners::ActorSpawner* actors = nullptr;
  CarFactory* factory = nullptr;
};

TEST_F(CarFactoryTest, TheDriverIsSeatedBeforeOrAfterTheCarIsInitialised) {
  // A driver passed in takes the seat only after the car has initialised, while one the factory
  // gets by itself is already seated at that point. Code listening to OnInitialized therefore
  // cannot count on finding a passed-in driver.
  const struct {
    bool ownActor;
    bool seatedAtInit;
  } cases[] = {{true, false}, {false, true}};
  for (const auto& c : cases) {
    // The pooled car is taken out once to listen to it; the factory then takes it out again.
    Engine::Ptr<Actor> own = c.ownActor ? actors->Spawn() : Engine::Ptr<Actor>();
    bool initialised = false;
    Actor* driverAtInit = nullptr;
    Engine::Ptr<Car> car = factory->Create(TrafficFixtures::CarTemplate());
    // Initialisation happens inside the factory's Spawn, so the listener has to be on the car
    // before that call.
    car->OnInitialized.Add(
        [&](Core::TrafficSystem::CarBase* v) {
          initialised = true;
          driverAtInit = static_cast<Car*>(v)->actorSlot->CurrentActor();
        },
        car.get());
    Engine::Pool::Despawn(car.get());
    Engine::Ptr<Car> spawned = c.ownActor ? factory->Spawn(TrafficFixtures::CarTemplate(), own.get()) : factory->Spawn();
    ASSERT_EQ(spawned.get(), car.get()) << "the pooled car came out again";
    EXPECT_TRUE(initialised);
    Actor* seated = spawned->Actor();
    ASSERT_NE(seated, nullptr);
    EXPECT_EQ(driverAtInit == seated, c.seatedAtInit) << c.ownActor;
    if (c.ownActor) {
      EXPECT_EQ(seated, own.get());
    }
    // Car and driver refer to each other, and the driver hangs under the seat with no offset, so
    // it moves with the car.
    EXPECT_EQ(seated->CurrentCar.get(), spawned.get());
    EXPECT_EQ(seated->transform()->parent(), spawned->actorSlot->sitPlace.get());
    EXPECT_EQ(seated->transform()->localPosition(), Engine::Vector3(0.0f));
    EXPECT_EQ(spawned->transform()->parent(), factory->spawnPoint.get());
    EXPECT_EQ(spawned->transform()->position(), Engine::Vector3(5, 0, 5));
    spawned->Despawn();
    EXPECT_FALSE(Engine::Pool::IsSpawned(seated->gameObject())) << "the driver goes with its car";
    EXPECT_FALSE(Engine::Pool::IsSpawned(spawned->gameObject()));
  }
}

TEST_F(CarFactoryTest, WhatACarKeepsOverAPoolCycleAndWhatItsDriverSees) {
  Engine::Ptr<Car> car = factory->Spawn();
  auto touch = world->CreateGameObject("Touch");
  touch->transform()->SetParent(car->transform());
  touch->AddComponent<Engine::BoxCollider>();
  car->interactor = touch->AddComponent<Core::Interactions::Interactor>();
  // The interactor was attached after the spawn, so Init is run again to give it its getCharacter.
  car->Init();
  ASSERT_TRUE(car->interactor->getCharacter);
  EXPECT_EQ(car->interactor->getCharacter(), static_cast<Core::Characters::IInteractableObject*>(car->Actor()));

  auto parked = world->CreateGameObject("Parked");
  // Far from the car and reported by calling the trigger handler directly, so the checker learns
  // of the obstacle without any contact.
  parked->transform()->SetPosition(Engine::Vector3(0, 0, 900));
  parked->AddComponent<Core::TrafficSystem::ObstacleMarker>();
  car->movePathChecker->OnTriggerEnter(parked->AddComponent<Engine::BoxCollider>().get());
  // State planted to be looked for after the pool cycle: the path position of 4 survives, while
  // the speed of 6 comes back as 0.5.
  car->SetIsCanMove(false);
  car->MoveController()->currentPositionOnPath = 4.0f;
  car->MoveController()->curMoveSpeed = 6.0f;
  Actor* driver = car->Actor();
  car->Despawn();
  // Create seats no new driver, unlike Spawn, which is why the previous one can still be read from
  // the car below.
  Engine::Ptr<Car> again = factory->Create(TrafficFixtures::CarTemplate());
  ASSERT_EQ(again.get(), car.get());
  EXPECT_FALSE(again->IsCanMove()) << "only a crossing sets it again";
  EXPECT_FALSE(again->movePathChecker->IsPathFree());
  EXPECT_EQ(again->movePathChecker->forwardObstacles.size(), 1u);
  EXPECT_FLOAT_EQ(again->MoveController()->currentPositionOnPath, 4.0f);
  EXPECT_FLOAT_EQ(again->MoveController()->curMoveSpeed, 0.5f);
  EXPECT_EQ(again->Actor(), driver) << "the last driver stays named until the next one";
  parked->SetActive(false);  // the checker no longer listens to the marker while pooled
  Advance(0.5);
  EXPECT_FALSE(again->movePathChecker->IsPathFree());
}

}  // namespace
