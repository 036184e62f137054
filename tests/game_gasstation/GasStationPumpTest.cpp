/*
 * Drives cars, drivers and a cashier through the service of one or two petrol pumps and checks
 * announcements, slots, payments and log messages. A displayed pump waits out its delay, announces
 * itself ready and then available, and the spawner sends a car. A worker refuels it, and the
 * driver walks to the cashier, pays, gets back in and the car leaves, after which the pump
 * announces itself again. The tests end the animation clips by hand, so a driver stays in the car
 * or beside it until EndExitCarClip() or EndEnterCarClip() is called. Events of all pumps go into
 * one shared list, which makes their order checkable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GasStationFixture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

using namespace GasFixtures;
using Engine::Vector3;
using Core::Interactions::ActorSlot;
using InteractionAssistantTask = GasStation::InteractionAssistantTask;

namespace {

class PumpTest : public GasStationTest {
 protected:
  // What the pump announces, with the time.
  void Record(PumpParts& p, const std::string& name) {
    p.pump->OnReadyToReserve.Add([this, name](GasStation*) { events.push_back(name + " ready " + Now()); });
    p.pump->OnAvailable.Add([this, name](GasStation*) { events.push_back(name + " available " + Now()); });
    p.pump->OnServiceComplete.Add([this, name](GasStation*) { events.push_back(name + " leaves " + Now()); });
  }
  // Keeps the first four characters, so 5 s reads "5.00" and 12.345 s reads "12.3". The time is
  // there to help read a failure; tests compare the text before it with substr().
  static std::string Now() { return std::to_string(Engine::Time::timeAsDouble()).substr(0, 4); }

  // Null when no car is parked at the pump.
  Actor* Driver(const PumpParts& p) {
    Car* car = ParkedCar(p);
    return car ? car->Actor() : nullptr;
  }
  // From refuelling to the driver standing at the cashier's front.
  Actor* DriverToCashier(PumpParts& p) {
    Actor* driver = Driver(p);
    Refuel(p);
    EndExitCarClip(*driver);
    Step(2);
    return driver;
  }
  // The served driver back in his car.
  void BackIntoCar(Actor* driver) {
    ServeAtCashier();
    Step(2);
    EndEnterCarClip(*driver);
  }

  std::vector<std::string> events;
};

// Two signals must not open the pump: mere waiting, and a display event carrying false. After the
// real one, 1.9 s of the 2 s delay bring nothing and 0.2 s more bring both announcements.
TEST_F(PumpTest, APumpOpensWhenDisplayedAndAnnouncesAfterItsDelayToTheVipSideFirst) {
  auto& p = Pump("Front", 30, 2.0f);
  Open();
  Record(p, "pump");
  Advance(5.0);
  p.stuff->onStuffDisplayed.Invoke(false);
  Advance(5.0);
  EXPECT_TRUE(events.empty()) << "a pump never displayed never asks for a car";
  EXPECT_TRUE(spawned.empty());
  const double displayedAt = Engine::Time::timeAsDouble();
  Display(p);
  Advance(1.9);
  EXPECT_TRUE(events.empty());
  Advance(0.2);
  // ASSERT, as the entries are indexed next. Ready has to come before available, so the VIP side
  // can reserve before a regular car is requested.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].substr(0, 10), "pump ready");
  EXPECT_EQ(events[1].substr(0, 14), "pump available");
  ASSERT_EQ(spawned.size(), 1u) << "the queue ran the request at once";
  EXPECT_GE(Engine::Time::timeAsDouble() - displayedAt, 2.0);
  EXPECT_EQ(spawned[0]->Actor()->CurrentCar.get(), spawned[0].get());
  // A second display must add no further announcement, although the car is still on its way.
  Display(p);
  ASSERT_TRUE(RunUntilParked(p));
  EXPECT_EQ(events.size(), 2u) << "displayed again: the pump listens no more";
}

// One full round at a single pump, from the first announcement to the next car. Two events belong
// to the arrival and a third, the leaving, may come only once the driver is seated again.
TEST_F(PumpTest, AParkedCarIsRefuelledItsDriverPaysThePumpsIncomeAtTheCashierAndTheCarLeaves) {
  auto& p = Pump("Front", 30, 0.5f);
  Open();
  Record(p, "pump");
  std::vector<std::string> needs;
  // The task is compared with this pump, so an event that names another place shows up as "?" in
  // the list.
  p.pump->OnInteractionNeed().Add([&](InteractionAssistantTask t) { needs.push_back(t.needPlace.get() == p.pump.get() ? "need" : "?"); });
  p.pump->OnInteractionComplete().Add([&](InteractionAssistantTask t) { needs.push_back(t.needPlace.get() == p.pump.get() ? "done" : "?"); });
  Display(p);
  ASSERT_TRUE(RunUntilParked(p));
  Car* car = ParkedCar(p);
  ASSERT_NE(car, nullptr);
  Actor* driver = car->Actor();
  EXPECT_LT(Engine::Distance(car->transform()->position(), Vector3(0, 0, 0)), 0.5f) << "at the end of the pump's road";
  EXPECT_FALSE(p.pump->IsInteractionComplete());
  EXPECT_EQ(needs, (std::vector<std::string>{"need"}));
  EXPECT_TRUE(p.pump->progressBar->IsShown());
  std::vector<InteractionAssistantTask> tasks;
  EXPECT_TRUE(p.pump->TryGetNeedInteractionPlaces(tasks));
  ASSERT_EQ(tasks.size(), 1u);
  EXPECT_EQ(tasks[0].needPlace.get(), p.pump.get());
  // While a car is parked the pump uses the car's seats as its own actor holder, and it gives them
  // up on departure, which is checked again further down.
  EXPECT_EQ(p.pump->ActorsHolder(), car->ActorsHolder()) << "the car lends its seats";
  EXPECT_EQ(car->ActorsHolder()->Slots().front()->Actor(), driver);

  Refuel(p);
  EXPECT_TRUE(p.pump->IsInteractionComplete());
  EXPECT_EQ(needs, (std::vector<std::string>{"need", "done"}));
  EXPECT_FALSE(p.pump->TryGetNeedInteractionPlaces(tasks));
  EXPECT_TRUE(tasks.empty());
  EXPECT_TRUE(p.animator->IsTriggerSet(Engine::Animator::StringToHash("Invoke")));
  EXPECT_TRUE(Triggered(*driver, "ExitFromCar"));
  EXPECT_EQ(driver->TaskManager()->currentSlot.get(), nullptr) << "still in the car until the clip ends";
  EndExitCarClip(*driver);
  Step(2);
  EXPECT_EQ(cashier.slots[0]->Actor(), driver);

  ServeAtCashier();
  EXPECT_EQ(cashier.pile->TotalIncome(), 30u) << "the pump's income, not the cashier's 5";
  Step(2);
  EXPECT_EQ(driver->TaskManager()->currentSlot.get(), car->ActorsHolder()->Slots().front().get());
  EXPECT_TRUE(Triggered(*driver, "EnterToCar"));
  EXPECT_TRUE(events.size() == 2u) << "no leaving before the driver is in";
  EndEnterCarClip(*driver);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2].substr(0, 11), "pump leaves");
  EXPECT_TRUE(p.pump->CarSlot()->IsEmpty());
  EXPECT_NE(p.pump->ActorsHolder(), car->ActorsHolder()) << "the seats went with the car";
  // Held in engine pointers before the car drives off. The car and its driver go back to their
  // pools, and the checks below ask whether those objects are still spawned.
  Engine::Ptr<Car> gone = car;
  Engine::Ptr<Actor> goneDriver = driver;
  ASSERT_TRUE(RunUntil([&] { return !Engine::Pool::IsSpawned(gone->gameObject()); }, 20.0));
  EXPECT_FALSE(Engine::Pool::IsSpawned(goneDriver->gameObject())) << "the driver goes with his car";
  EXPECT_EQ(spawned.size(), 2u) << "the pump announced itself again and a new car came";
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

// Refuelling takes 2 s of a worker's presence. The first pass splits it: 0.95 s, a 5 s break that
// must count for nothing, then 0.5 s (1.45 in all, not done) and 0.6 s (2.05, done). The second
// pass has the worker in the area before the car comes, so no new Interact() call is needed to
// start.
TEST_F(PumpTest, ARefuellingWaitsForAWorkerKeepsItsProgressAndStartsAtOnceForOneAlreadyThere) {
  for (bool workerFirst : {false, true}) {
    SCOPED_TRACE(workerFirst);
    Fresh();
    auto& p = Pump("Front", 30);
    Open();
    if (workerFirst) p.parts.area->Interact(hero.get());
    Display(p);
    ASSERT_TRUE(RunUntilParked(p));
    if (workerFirst) {
      // Just over the 2 s of refuelling, counted from the car's arrival.
      Advance(2.3);
      EXPECT_TRUE(p.pump->IsInteractionComplete()) << "started as the car arrived";
      continue;
    }
    Advance(5.0);
    EXPECT_FALSE(p.pump->IsInteractionComplete()) << "nobody refuels";
    p.parts.area->Interact(hero.get());
    Advance(0.95);
    p.parts.area->StopInteract(hero.get());
    Advance(5.0);
    EXPECT_FALSE(p.pump->IsInteractionComplete());
    p.parts.area->Interact(hero.get());
    Advance(0.5);
    EXPECT_FALSE(p.pump->IsInteractionComplete());
    Advance(0.6);
    EXPECT_TRUE(p.pump->IsInteractionComplete()) << "the first second counted: 1.1 s of the 2 s, not 2 s";
  }
}

// The shake starts 0.5 s after completion and lasts 1.5 s. The body is checked at 0.45 s, over the
// 30 frames after that, and once more about 2 s later, when it must have its normal scale again.
TEST_F(PumpTest, TheBodyShakesAfterItsDelayWhenARefuellingIsDone) {
  auto& p = Pump("Front", 30);
  Open();
  Display(p);
  ASSERT_TRUE(RunUntilParked(p));
  p.parts.area->Interact(hero.get());
  ASSERT_TRUE(RunUntil([&] { return p.pump->IsInteractionComplete(); }, 5.0));
  Advance(0.45);
  EXPECT_LT(Engine::Distance(p.body->localScale(), Vector3(1.0f)), 1e-4f) << "still within the 0.5 s delay";
  bool shook = false;
  for (int i = 0; i < 30; ++i) {
    Step(1);
    // The threshold of 0.01 is far above the 1e-4 used for "at rest", so float noise cannot pass
    // as a shake.
    shook = shook || Engine::Distance(p.body->localScale(), Vector3(1.0f)) > 0.01f;
  }
  EXPECT_TRUE(shook);
  Advance(2.0);
  EXPECT_LT(Engine::Distance(p.body->localScale(), Vector3(1.0f)), 1e-4f) << "back after the 1.5 s";
}

TEST_F(PumpTest, TwoPumpsInARowTheBackCarLeavesOnlyAfterTheFrontCarHasLeftAndTheFrontsDelayRanOut) {
  auto& front = Pump("Front", 30, 1.5f);
  auto& back = Pump("Back", 70, 0.5f);
  // Makes the back pump wait for the front one. This is the single link between the two, and it is
  // set before either is displayed.
  back.pump->blockingStation = front.pump;
  Open();
  Record(front, "front");
  Record(back, "back");
  Display(front);
  Display(back);
  ASSERT_TRUE(RunUntil([&] { return !front.pump->IsEmpty() && !back.pump->IsEmpty(); }, 30.0));
  // Drops the announcements that brought the two cars, so the counts below start from zero.
  events.clear();

  Actor* backDriver = DriverToCashier(back);
  // The back car is complete in every respect here: refuelled, paid and its driver seated. Only
  // the front pump holds it.
  BackIntoCar(backDriver);
  EXPECT_TRUE(events.empty()) << "the back car finished first and waits";
  EXPECT_EQ(cashier.pile->TotalIncome(), 70u);

  Actor* frontDriver = DriverToCashier(front);
  ServeAtCashier();
  Step(2);
  EndEnterCarClip(*frontDriver);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].substr(0, 12), "front leaves");
  EXPECT_EQ(cashier.pile->TotalIncome(), 100u) << "each pump pays its own income";
  // The front pump's delay is 1.5 s. An empty slot in front is not enough: at 1.4 s the back car
  // must still be there, and at 1.6 s it leaves after the front pump's two announcements.
  Advance(1.4);
  EXPECT_EQ(events.size(), 1u) << "the front pump's delay has not run out";
  EXPECT_NE(ParkedCar(back), nullptr);
  Advance(0.2);
  // One event from before plus three new ones. The back pump has just been emptied and has its own
  // 0.5 s delay ahead, so it has not announced itself yet.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[1].substr(0, 11), "front ready");
  EXPECT_EQ(events[2].substr(0, 15), "front available");
  EXPECT_EQ(events[3].substr(0, 11), "back leaves");
  EXPECT_TRUE(back.pump->CarSlot()->IsEmpty());
}

// The amount paid is the income of the customer's pump times the worker's rate, for example 70 x 2
// = 140. A customer who came from no pump pays the cashier's own 5.
TEST_F(PumpTest, TheCashierPaysTheIncomeOfThePumpTheCustomerCameFromAtTheWorkersRate) {
  struct Case {
    const char* name;
    // Otherwise an index into pumps in the order they are built below: 0 is "Front" with 30, 1 is
    // "Back" with 70.
    int pump;  // -1: a customer without a car at a pump
    float workerRate;
    uint64_t paid;
  };
  const Case cases[] = {
      {"cheap pump", 0, 1.0f, 30},
      {"dear pump", 1, 1.0f, 70},
      {"worker at twice the rate", 1, 2.0f, 140},
      {"no pump: the cashier's own value", -1, 1.0f, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Set on every pass, so the rate of 2 from the third row does not reach the last one, which
    // expects 5 at a rate of 1.
    hero->income = c.workerRate;
    auto& cheap = Pump("Front", 30);
    auto& dear = Pump("Back", 70);
    Open();
    Display(cheap);
    Display(dear);
    ASSERT_TRUE(RunUntil([&] { return !cheap.pump->IsEmpty() && !dear.pump->IsEmpty(); }, 30.0));
    if (c.pump >= 0) {
      DriverToCashier(pumps[static_cast<size_t>(c.pump)]);
    } else {
      auto walker = TestSupport::NewCustomer("Walker", Vector3(10, 0, -8));
      TestSupport::SendTo(*walker, cashier.slots[0].get());
      Step(2);
    }
    // Asked before serving, while the customer still stands in the slot. The registry gives the
    // plain income, without the worker's rate, so the third row expects 70 here and 140 on the
    // pile.
    EXPECT_EQ(registry->IncomeFor(cashier.slots[0]->Actor()), c.pump < 0 ? 5u : pumps[static_cast<size_t>(c.pump)].stuff->CurrentSettings()->income);
    // The customer without a car stays at the front: it leaves when despawned.
    ServeAtCashier();
    if (c.pump < 0) cashier.slots[0]->Actor()->TaskManager()->SetDespawnTask();
    EXPECT_EQ(cashier.pile->TotalIncome(), c.paid);
  }
}

TEST_F(PumpTest, ADriverWithNoFreeSlotAheadWaitsBesideTheCarAndWalksOnWhenTheCashierHasRoom) {
  auto& p = Pump("Front", 30);
  Open();
  std::vector<Engine::Ptr<Actor>> blockers;
  // Fills every slot of the cashier before the pump is displayed, so the driver finds no room when
  // he gets out.
  for (auto& slot : cashier.slots) {
    blockers.push_back(TestSupport::NewCustomer("Blocker", Vector3(10, 0, -8)));
    TestSupport::SendTo(*blockers.back(), slot.get());
  }
  Step(2);
  Display(p);
  ASSERT_TRUE(RunUntilParked(p));
  Actor* driver = Driver(p);
  Refuel(p);
  EndExitCarClip(*driver);
  Step(2);
  EXPECT_TRUE(p.pump->IsDriverWaiting());
  EXPECT_EQ(driver->TaskManager()->currentSlot.get(), nullptr) << "never sent to no slot";
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("Something went wrong.. Actor can't leave. All next places are not available in Pump Front."));
  // The driver goes on waiting during these 5 s, and the failed attempt must not log again.
  Advance(5.0);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << "logged once";
  blockers[0]->TaskManager()->SetDespawnTask();  // the front leaves: the cashier announces room
  Step(2);
  EXPECT_FALSE(p.pump->IsDriverWaiting());
  EXPECT_EQ(driver->TaskManager()->currentSlot.get(), cashier.slots[0].get());
}

// Clears the link from driver to car while the car is parked. On completion the pump logs the
// loss, restores the link from the car in its slot and continues with the normal walk to the
// cashier.
TEST_F(PumpTest, ADriverWithoutHisCarIsLoggedAndGivenItBack) {
  auto& p = Pump("Front", 30);
  Open();
  Display(p);
  ASSERT_TRUE(RunUntilParked(p));
  Car* car = ParkedCar(p);
  Actor* driver = car->Actor();
  driver->CurrentCar = nullptr;
  Refuel(p);
  EXPECT_TRUE(log.Contains("Something went wrong.. Actor current car is null is gas station Pump Front."));
  EXPECT_EQ(driver->CurrentCar.get(), car);
  EndExitCarClip(*driver);
  Step(2);
  EXPECT_EQ(cashier.slots[0]->Actor(), driver) << "and the service goes on";
}

// Reservation cuts off the regular traffic and the automatic steps. The pump still announces
// itself, but no car is requested, the driver is not sent to the cashier and, after the car has
// left, no new announcement follows.
TEST_F(PumpTest, AReservedPumpAnnouncesItselfButGetsNoRegularCarAndIsQuietAfterItsVipCarLeaves) {
  auto& p = Pump("Front", 30, 0.5f);
  Open();
  Record(p, "pump");
  IReservable& reservable = *p.pump;
  int reserved = 0, notReserved = 0;
  reservable.OnReserved().Add([&] { ++reserved; });
  reservable.OnNotReserved().Add([&] { ++notReserved; });
  EXPECT_EQ(reservable.ReservedPlace(), p.pump.get());
  EXPECT_TRUE(reservable.IsActive());
  reservable.SetReserved();
  EXPECT_TRUE(reservable.IsReserved());
  EXPECT_EQ(reserved, 1);
  reservable.ChangeReservedPlaceState(Core::ReservablePlaceState::Unavailable);
  EXPECT_EQ(reservable.ReservedPlaceState(), Core::ReservablePlaceState::Unavailable);
  Display(p);
  Advance(3.0);
  ASSERT_EQ(events.size(), 2u) << "it announces itself";
  EXPECT_TRUE(spawned.empty()) << "but no regular car comes";
  EXPECT_TRUE(queue->spawnQueue.empty());

  // The VIP side drives its own car in, and out again.
  Engine::Ptr<Car> vip = factory->Spawn();
  // Sends the car straight to the pump without a queued request, which is how a reserved pump gets
  // one at all.
  ASSERT_TRUE(spawner->SpawnNewCar(vip.get(), p.pump.get()));
  ASSERT_TRUE(RunUntilParked(p));
  Refuel(p);
  EndExitCarClip(*vip->Actor());
  Step(2);
  EXPECT_TRUE(cashier.slots[0]->IsEmpty()) << "a reserved pump does not send its driver";
  // The driver never went to the cashier, so no return to the car completes the service. The VIP
  // side has to complete it itself.
  p.pump->TryToCompleteService();
  EXPECT_TRUE(p.pump->CarSlot()->IsEmpty());
  // Well past the pump's 0.5 s delay, so a further announcement would have been recorded. The
  // three events are ready, available and the one departure.
  Advance(3.0);
  EXPECT_EQ(events.size(), 3u) << "left, and no announcement while reserved";
  reservable.SetNotReserved();
  EXPECT_FALSE(reservable.IsReserved());
  EXPECT_EQ(notReserved, 1);
  // Whether the place counts as active follows its car slot: switching off the slot's object is
  // enough, although the pump itself stays on.
  p.pump->CarSlot()->gameObject()->SetActive(false);
  EXPECT_FALSE(reservable.IsActive());
}

TEST_F(PumpTest, AVipSideThatReservesOnHearingThePumpReadyKeepsTheRegularCarAway) {
  auto& p = Pump("Front", 30);
  Open();
  // Reserves from inside the ready event. The available event comes after it, so by the time the
  // regular side reacts the pump is already taken.
  p.pump->OnReadyToReserve.Add([&](GasStation* pump) { pump->SetReserved(); });
  Display(p);
  Advance(3.0);
  EXPECT_TRUE(p.pump->IsReserved());
  EXPECT_TRUE(spawned.empty()) << "the spawner hears the announcement after the VIP side";
}

// A request can be run long after it was made, so the pump's slot is checked when the car is to be
// sent. If it is filled by then, the new car and its driver are taken back and the parked car
// stays.
TEST_F(PumpTest, ARequestForAPumpFilledMeanwhileDespawnsItsCarAndReportsNoSpawn) {
  auto& p = Pump("Front", 30);
  Open();
  // A demand gate holds the request back.
  spawner->SetIsExternallyControlled(true);
  std::vector<Core::TrafficSystem::ICarSpawner::SpawnRequest> held;
  spawner->OnInternalSpawnRequest().Add([&](Core::TrafficSystem::ICarSpawner*, Core::TrafficSystem::ICarSpawner::SpawnRequest r) {
    held.push_back(std::move(r));
  });
  Display(p);
  Advance(1.0);
  ASSERT_EQ(held.size(), 1u);
  EXPECT_TRUE(queue->spawnQueue.empty()) << "the gate has it, not the queue";
  // Meanwhile another car takes the pump.
  Engine::Ptr<Car> first = factory->Spawn();
  // A car sent in directly does not show up in spawned, so that list must still be empty at the
  // end.
  ASSERT_TRUE(spawner->SpawnNewCar(first.get(), p.pump.get()));
  ASSERT_TRUE(RunUntilParked(p));
  // Counted after the first car has parked, so equal numbers afterwards mean that the late request
  // left nothing behind.
  const size_t carsBefore = world->FindObjectsOfType<Car>().size();
  const size_t driversBefore = world->FindObjectsOfType<Actor>().size();
  spawner->InvokeSpawnRequest(held[0]);
  Step(2);
  EXPECT_TRUE(log.Contains("Something went wrong.. Reserved car slot not empty at Pump Front"));
  EXPECT_TRUE(spawned.empty()) << "no spawn reported";
  EXPECT_EQ(world->FindObjectsOfType<Car>().size(), carsBefore) << "the extra car went back";
  EXPECT_EQ(world->FindObjectsOfType<Actor>().size(), driversBefore) << "with its driver";
  EXPECT_EQ(ParkedCar(p), first.get());
}

// Destroyed 1 s into its 2 s delay. The 3 s that follow go past the moment the announcement was
// due, and neither an event nor a car nor an error may appear.
TEST_F(PumpTest, ADestroyedPumpDropsItsPendingAnnouncement) {
  auto& p = Pump("Front", 30, 2.0f);
  Open();
  Record(p, "pump");
  Display(p);
  Advance(1.0);
  Engine::Object::Destroy(p.parts.root.get());
  Advance(3.0);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(spawned.empty());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
