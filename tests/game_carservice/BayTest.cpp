#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "BayFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"

using namespace BayFixtures;
using Engine::Vector3;

namespace {

TEST_F(BayTest, ACarIsAnnouncedSpawnedSetUpParkedServedPaidAndSentAwayInThatOrder) {
  auto* hood = NewState("Hood");
  auto* fix = NewState("Fix");
  bay->possibleChains = {{"Repair", Chain({hood, fix})}};
  hero->income = 1.5f;
  Open();
  Display();
  Advance(0.18);
  EXPECT_TRUE(journal.empty()) << "the announcement waits 0.2 s";
  Advance(0.04);
  ASSERT_TRUE(RunUntilParked());
  EXPECT_EQ((std::vector<std::string>{"ready", "available", "setup Hood", "setup Fix", "spawned", "parked"}),
            journal);
  Car* car = Parked();
  Actor* driver = car->Actor();
  EXPECT_EQ(bay->carParent.get(), car->transform()->parent()) << "parked under the bay";
  EXPECT_LT(Engine::Distance(car->transform()->position(), Vector3(0, 0, 0)), 0.5f);
  journal.clear();
  Advance(0.2);
  EXPECT_TRUE(GasFixtures::Triggered(*driver, "ExitFromCar"));
  EXPECT_TRUE(journal.empty()) << "nothing starts before the driver is out";
  GasFixtures::EndExitCarClip(*driver);
  EXPECT_EQ((std::vector<std::string>{"service start", "enter Hood"}), journal);
  Step(2);
  EXPECT_EQ(waitPlace.slots[0]->Actor(), driver) << "the driver waits at the wait slot";
  hood->Complete();
  EXPECT_EQ("enter Fix", journal.back());
  fix->Complete(hero.get());
  Step(3);
  EXPECT_TRUE(GasFixtures::Triggered(*driver, "EnterToCar"));
  EXPECT_EQ(0u, Paid()) << "paid once the driver is in";
  GasFixtures::EndEnterCarClip(*driver);
  EXPECT_EQ(150u, Paid()) << "100 times the last worker's 1.5";
  EXPECT_EQ("service complete 150", journal.back());
  EXPECT_EQ(bay->carParent.get(), car->transform()->parent()) << "still under the bay while it backs out";
  journal.clear();
  Engine::Ptr<Car> gone = car;
  ASSERT_TRUE(RunUntil([&] { return !Engine::Pool::IsSpawned(gone->gameObject()); }, 30.0));
  EXPECT_EQ("vacated", journal.front()) << "the slot is vacated before the car goes to its pool";
  ASSERT_TRUE(RunUntil([&] { return Has("spawned"); }, 5.0));
  EXPECT_EQ((std::vector<std::string>{"vacated", "ready", "available", "setup Hood", "setup Fix", "spawned"}),
            journal);
  EXPECT_FALSE(bay->currentState) << "the next car has entered no state yet";
  EXPECT_EQ(0u, log.Count(Engine::LogLevel::Error));
}

TEST_F(BayTest, TheChainIsTheOneWithTheDrawnIdOrForAnUnknownIdALoggedRandomOne) {
  struct Case {
    const char* what;
    std::string drawn;
    std::set<std::string> expected;
    bool logged;
  };
  const std::vector<Case> cases = {
      {"the generator draws Wash", "Wash", {"setup Wash"}, false},
      {"an id no chain has: either chain", "Tuning", {"setup Hood", "setup Wash"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Core::Generation::String_WeightedGenerator generator;
    generator.default_DataToGeneration->emplace_back(c.drawn, 1.0f);
    journal.clear();
    states.clear();
    auto* hood = NewState("Hood");
    auto* wash = NewState("Wash");
    bay->possibleChains = {{"Repair", Chain({hood})}, {"Wash", Chain({wash})}};
    bay->chain_WeightedGenerator = &generator;
    root->SetActive(true);
    std::set<std::string> seen;
    for (int i = 0; i < 16; ++i) {
      journal.clear();
      auto car = TrafficFixtures::SpawnCar(Vector3(0, 0, -40));
      bay->carSlot->Reserve(car);
      ASSERT_EQ(1u, journal.size());
      seen.insert(journal.front());
      EXPECT_EQ(1u, bay->currentServiceStates.size());
      bay->carSlot->ExitFromSlot();
      car->Despawn();
    }
    EXPECT_EQ(c.expected, seen);
    const std::string line = "Something went wrong with states generation for Bay";
    EXPECT_EQ(c.logged ? 16u : 0u, InfoLines(line));
    root->SetActive(false);
    bay->chain_WeightedGenerator = nullptr;
  }
}

TEST_F(BayTest, AStateInTwoChainsCompletesOnceAndTheCarIsPaidOnce) {
  auto* hood = NewState("Hood");
  auto* shared = NewState("Close");
  bay->possibleChains = {{"Repair", Chain({hood, shared})}, {"Quick", Chain({shared})}};
  Core::Generation::String_WeightedGenerator generator;
  generator.default_DataToGeneration->emplace_back("Repair", 1.0f);
  bay->chain_WeightedGenerator = &generator;
  Open();
  Actor* driver = ParkAndLetOut();
  ASSERT_NE(nullptr, driver);
  hood->Complete();
  shared->Complete();
  BackIn(driver);
  EXPECT_EQ(100u, Paid()) << "no worker recorded: multiplier 1";
  EXPECT_EQ(1, std::count(journal.begin(), journal.end(), "service complete 100"));
}

TEST_F(BayTest, AnUpgradeHoldsTheDriverInTheCarAndThePaymentUntilItCompletes) {
  auto* hood = NewState("Hood");
  bay->possibleChains = {{"Repair", Chain({hood})}};
  Open();
  stuff->StartUpgrade();
  Display();
  ASSERT_TRUE(RunUntilParked());
  Actor* driver = Parked()->Actor();
  Advance(2.0);
  EXPECT_FALSE(GasFixtures::Triggered(*driver, "ExitFromCar")) << "kept inside during the upgrade";
  EXPECT_TRUE(bay->IsWaitingForUpgrade());
  stuff->CompleteUpgrade(StyleType::Style_1);
  Step(2);
  EXPECT_TRUE(GasFixtures::Triggered(*driver, "ExitFromCar"));
  GasFixtures::EndExitCarClip(*driver);
  Step(2);

  stuff->StartUpgrade();
  hood->Complete();
  Advance(2.0);
  EXPECT_EQ(waitPlace.slots[0]->Actor(), driver) << "still waiting while the upgrade runs";
  stuff->CompleteUpgrade(StyleType::Style_1);
  BackIn(driver);
  EXPECT_EQ(100u, Paid()) << "paid only after the upgrade";
}

TEST_F(BayTest, ADisabledBayResumesTheStepItsWaitDroppedWhenEnabledAgain) {
  struct Case {
    const char* what;
    bool upgradeEndsWhileOff;
    bool atPayment;
  };
  const std::vector<Case> cases = {{"driver out, the upgrade still runs", false, false},
                                   {"driver out, the upgrade ended while off", true, false},
                                   {"payment, the upgrade still runs", false, true},
                                   {"payment, the upgrade ended while off", true, true}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!first) SetUp();
    first = false;
    auto* hood = NewState("Hood");
    bay->possibleChains = {{"Repair", Chain({hood})}};
    Open();
    Actor* driver = nullptr;
    if (c.atPayment) {
      driver = ParkAndLetOut();
      ASSERT_NE(nullptr, driver);
      stuff->StartUpgrade();
      hood->Complete();
    } else {
      stuff->StartUpgrade();
      Display();
      ASSERT_TRUE(RunUntilParked());
      driver = Parked()->Actor();
    }
    Advance(0.5);
    bay->SetEnabled(false);
    if (c.upgradeEndsWhileOff) stuff->CompleteUpgrade(StyleType::Style_1);
    Advance(1.0);
    EXPECT_TRUE(bay->IsWaitingForUpgrade()) << "the step is kept";
    bay->SetEnabled(true);
    Step(2);
    if (!c.upgradeEndsWhileOff) {
      EXPECT_TRUE(bay->IsWaitingForUpgrade()) << "waits for the upgrade first";
      stuff->CompleteUpgrade(StyleType::Style_1);
      Step(2);
    }
    EXPECT_FALSE(bay->IsWaitingForUpgrade());
    if (!c.atPayment) {
      EXPECT_TRUE(GasFixtures::Triggered(*driver, "ExitFromCar"));
      GasFixtures::EndExitCarClip(*driver);
      EXPECT_EQ("enter Hood", journal.back());
      continue;
    }
    BackIn(driver);
    EXPECT_EQ("service complete 100", journal.back()) << "paid and sent off";
  }
}

TEST_F(BayTest, ThePayIsTheIncomeTimesTheLastWorkersMultiplierInSinglePrecision) {
  struct Case {
    const char* what;
    uint64_t income;
    bool withWorker;
    float multiplier;
    bool withPile;
    uint64_t paid;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const uint64_t most = std::numeric_limits<uint64_t>::max();
  const std::vector<Case> cases = {
      {"a 1.5 worker", 100, true, 1.5f, true, 150},
      {"no worker", 100, false, 0.0f, true, 100},
      {"a worker without the stat counts as none", 100, false, 0.0f, true, 100},
      {"single precision: 2^24 + 1 reads as 2^24", 16777217, true, 1.0f, true, 16777216},
      {"a negative product pays nothing", 100, true, -2.0f, true, 0},
      {"a NaN product pays nothing", 100, true, nan, true, 0},
      {"beyond 64 bits pays the most", most, true, 4.0f, true, most},
      {"no pile: nothing", 100, true, 1.5f, false, 0},
  };
  root->SetActive(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const uint64_t before = Paid();
    hero->income = c.multiplier;
    bay->incomeHolder = c.withPile ? waitPlace.pile : nullptr;
    if (c.withWorker) bay->SetLastInteractableObject(hero.get());
    bay->AddIncome(c.income, Vector3(0, 1, 0));
    EXPECT_EQ(c.paid, Paid() - before);
    EXPECT_FALSE(bay->lastInteractedObject) << "forgotten after each payment";
  }
  auto stranger = Engine::GameObject::Create("Stranger")->AddComponent<TestSupport::TestCharacter>();
  bay->incomeHolder = waitPlace.pile;
  const uint64_t before = Paid();
  bay->SetLastInteractableObject(stranger.get());
  bay->AddIncome(100, Vector3(0, 1, 0));
  EXPECT_EQ(100u, Paid() - before) << "a worker without the stat: multiplier 1";
}

TEST_F(BayTest, ASlotTakenDuringTheAnnouncementDelayRaisesNeitherEvent) {
  bay->possibleChains = {{"Repair", Chain({NewState("Hood")})}};
  Open(false);
  Display();
  Advance(0.1);
  auto car = TrafficFixtures::SpawnCar(Vector3(0, 0, -40));
  bay->carSlot->Reserve(car);
  Advance(0.5);
  EXPECT_FALSE(Has("ready"));
  EXPECT_FALSE(Has("available"));
}

TEST_F(BayTest, ADestroyedBayDropsItsPendingAnnouncementAndItsWaitForAnUpgrade) {
  for (const bool waiting : {false, true}) {
    SCOPED_TRACE(waiting ? "waiting for an upgrade" : "announcing");
    if (waiting) SetUp();
    bay->possibleChains = {{"Repair", Chain({NewState("Hood")})}};
    Open(waiting);
    Engine::Ptr<Actor> driver;
    if (waiting) {
      stuff->StartUpgrade();
      Display();
      ASSERT_TRUE(RunUntilParked());
      driver = Parked()->Actor();
      Advance(0.5);
    } else {
      Display();
      Advance(0.1);
    }
    journal.clear();
    Engine::Object::DestroyImmediate(root.get());
    if (waiting) stuff->CompleteUpgrade(StyleType::Style_1);
    Advance(0.5);
    EXPECT_TRUE(journal.empty());
    // The parked car went with the bay; a driver still about is not let out.
    if (driver) {
      EXPECT_FALSE(GasFixtures::Triggered(*driver, "ExitFromCar"));
    }
  }
}

TEST_F(BayTest, ACarSentToABayTakenMeanwhileIsDespawnedAndNotReported) {
  bay->possibleChains = {{"Repair", Chain({NewState("Hood")})}};
  Open(false);
  auto other = TrafficFixtures::SpawnCar(Vector3(0, 0, -40));
  bay->carSlot->Reserve(other);
  const size_t before = Engine::FindObjectsOfType<Car>().size();
  spawner->SpawnNewCar(bay.get());
  EXPECT_TRUE(spawned.empty()) << "no spawn reported";
  EXPECT_EQ(before, Engine::FindObjectsOfType<Car>().size()) << "the car went back to its pool";
  EXPECT_EQ(1u, InfoLines("Something went wrong.. Reserved car slot not empty at Bay"));
  EXPECT_EQ(other, bay->carSlot->GetCar());
}

TEST_F(BayTest, AnExternallyControlledSpawnerOnlyPassesRequestsOnThroughInvokeSpawnRequest) {
  bay->possibleChains = {{"Repair", Chain({NewState("Hood")})}};
  Open(false);
  std::vector<Core::TrafficSystem::ICarSpawner::SpawnRequest> internal;
  int direct = 0;
  spawner->OnInternalSpawnRequest().Add(
      [&](Core::TrafficSystem::ICarSpawner*, Core::TrafficSystem::ICarSpawner::SpawnRequest r) { internal.push_back(r); });
  spawner->OnSpawnRequest().Add([&](Core::TrafficSystem::ICarSpawner*, Core::TrafficSystem::ICarSpawner::SpawnRequest r) {
    ++direct;
    r();
  });
  spawner->SetIsExternallyControlled(true);
  Display();
  Advance(0.3);
  EXPECT_EQ(0, direct);
  ASSERT_EQ(1u, internal.size());
  spawner->InvokeSpawnRequest(internal[0]);
  EXPECT_EQ(1, direct);
  EXPECT_EQ(1u, spawned.size());
}

// ---- The VIP side ----------------------------------------------------------------------------

// What the car-service VIP spawner does to a bay: it reserves the bay when it is ready, sends its
// own car, and later either lets the service run or gives up when its offer runs out.
class VipBayTest : public BayTest {
 protected:
  void ReserveOnReady() {
    bay->OnReadyToReserve.Add([this](CarPlaceBase* place) {
      if (vipCar) return;
      place->SetReserved();
      vipCar = factory->Spawn();
      ASSERT_TRUE(spawner->SpawnNewCar(vipCar.get(), place));
    });
  }
  Engine::Ptr<Car> vipCar;
};

TEST_F(VipBayTest, AReservedBayTakesTheVipCarAndLeavesTheStartToTheVipSide) {
  auto* hood = NewState("Hood");
  bay->possibleChains = {{"Repair", Chain({hood})}};
  Open();
  ReserveOnReady();
  Display();
  ASSERT_TRUE(RunUntilParked());
  EXPECT_TRUE(spawned.empty()) << "the ordinary request was skipped";
  EXPECT_EQ(vipCar.get(), Parked());
  EXPECT_TRUE(Has("setup Hood")) << "the chain is set up at reservation";
  Advance(0.2);
  Actor* driver = vipCar->Actor();
  GasFixtures::EndExitCarClip(*driver);
  Step(2);
  EXPECT_TRUE(Has("service start"));
  EXPECT_FALSE(Has("enter Hood")) << "a reserved bay starts no state";
  EXPECT_NE(waitPlace.slots[0]->Actor(), driver);

  bay->StartNewServicesState(vipCar.get());
  bay->MoveActorToWaitPoint(vipCar.get());
  Step(2);
  EXPECT_TRUE(Has("enter Hood"));
  EXPECT_EQ(waitPlace.slots[0]->Actor(), driver);
  hood->Complete(hero.get());
  BackIn(driver);
  bay->SetNotReserved();
  EXPECT_EQ(100u, Paid());
}

TEST_F(VipBayTest, AVipCarWhoseOfferRunsOutLeavesUnpaidAndTheBayAnnouncesItselfAgain) {
  bay->possibleChains = {{"Repair", Chain({NewState("Hood")})}};
  Open();
  ReserveOnReady();
  Display();
  ASSERT_TRUE(RunUntilParked());
  Advance(0.2);
  Actor* driver = vipCar->Actor();
  GasFixtures::EndExitCarClip(*driver);
  Step(2);
  int notReserved = 0;
  bay->OnNotReserved().Add([&] { ++notReserved; });
  bay->SetNotReserved();
  bay->CompleteService(vipCar.get(), false);
  BackIn(driver);
  EXPECT_EQ(1, notReserved);
  EXPECT_FALSE(bay->IsReserved());
  EXPECT_EQ(0u, Paid());
  EXPECT_EQ("service complete 0", journal.back());
  journal.clear();
  Engine::Ptr<Car> gone = vipCar;
  ASSERT_TRUE(RunUntil([&] { return !Engine::Pool::IsSpawned(gone->gameObject()); }, 30.0));
  const double leftAt = Engine::Time::timeAsDouble();
  ASSERT_TRUE(RunUntil([&] { return Has("available"); }, 2.0));
  EXPECT_NEAR(0.2, Engine::Time::timeAsDouble() - leftAt, 0.03);
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ((std::vector<std::string>{"vacated", "ready", "available"}), std::vector<std::string>(journal.begin(), journal.begin() + 3));
}

}  // namespace
