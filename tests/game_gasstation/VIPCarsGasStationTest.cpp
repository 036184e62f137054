/*
 * Drives the VIP side of the gas station against real pumps, regular cars and the cashier, in
 * simulated time. StartVip puts a VIP spawner over the fixture's pumps; a reported free pump is
 * then reserved and a VIP car sent to it. From there the tests follow the three ways a visit can
 * end: the offer is taken, the driver's life runs out, or no car spawner accepts the car. Both the
 * reservation and the time of the next VIP are checked along the way, since the pump is given back
 * at once while the cooldown runs separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GasStationFixture.h"
#include "engine/core/Time.h"
#include "game/Core/Characters/Actors/VIP/VIPActorData.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"
#include "game/Core/Income/LocationResourceHelper.h"
#include "game/Core/Income/ResourceItem.h"
#include "game/Core/RvPlacements/VIPCarsSpawner_GasStation.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"

using namespace GasFixtures;
using Core::Characters::Actors::VIPActorWrapper;
using Core::RvPlacements::VIPCarsSpawner_GasStation;

namespace {

// VIP drivers: a gas customer that is also a VIP, with its offer trigger and money drop.
class VIPCarsGasStationTest : public GasStationTest {
 protected:
  static constexpr float kCooldown = 20.0f;

  // The money template is filled before the driver template, because BuildVipDriver is handed
  // `money` when the driver is built.
  void SetUp() override {
    GasStationTest::SetUp();
    resources.OnServiceCreated();
    money = Engine::Template("T/GasVIPMoney", [](Engine::GameObject& root) { root.AddComponent<Core::Income::ResourceItem>(); });
    data.vipActorPrefab = Engine::Template("T/GasVIP", [this](Engine::GameObject& root) { BuildVipDriver(root, money); });
    WakeVipOffers(offers);
  }

  // The VIP side over the pumps, started after the regular spawner; no VIP before `startAfter`.
  Engine::Ptr<VIPCarsSpawner_GasStation> StartVip(float startAfter, bool withSpawner = true) {
    // Pumps must be created before this call: the reservable places and minActivePlaceCount are
    // taken from `pumps` as it stands now. Every field is set before Init, which starts the
    // spawner with them.
    auto vip = Engine::GameObject::Create("VIP Cars")->AddComponent<VIPCarsSpawner_GasStation>();
    for (auto& p : pumps) vip->reservablePlaces.emplace_back(p.pump.get());
    vip->carFactory = factory;
    if (withSpawner) vip->carSpawners = {spawner};
    vip->carTemplate = CarTemplate();
    vip->actorsData = {Engine::Ptr<Core::Characters::Actors::VIPActorData>(&data)};
    vip->minActivePlaceCount = static_cast<int>(pumps.size());
    vip->startAfterTime = startAfter;
    vip->spawnCooldown = kCooldown;
    vip->Init();
    return vip;
  }

  // Without a VIP there may be no wrapper, so that is tested before its trigger is read.
  static bool Offering(const VIPCarsSpawner_GasStation& vip) {
    return vip.actorWrapper && vip.actorWrapper->actorTrigger->IsInteractionEnabled();
  }
  // Refuelled, the VIP gets out and offers.
  void DriverOut(PumpParts& p, Actor& driver) {
    // The order follows the visit: the tank is filled, the exit clip is ended by hand, and two
    // steps let the driver's next state and the offer take effect.
    Refuel(p);
    EndExitCarClip(driver);
    Step(2);
  }
  // A car counts as gone when its object is inactive. The pointer is still read here, so the car
  // object must exist.
  bool CarGone(Car* car) const { return !car->gameObject()->activeInHierarchy(); }

  Core::Income::LocationResourceHelper resources;
  Engine::Template money;
  Core::Characters::Actors::VIPActorData data;
  Core::UI::Providers::VIPActorOfferUIProvider offers;
};

TEST_F(VIPCarsGasStationTest, OfTwoPumpsFreeAtOnceTheFirstIsReservedAndTheOtherGetsARegularCar) {
  auto& front = Pump("Front", 30, 0.5f);
  auto& back = Pump("Back", 70, 0.5f);
  Open();
  auto vip = StartVip(0.0f);
  Display(front);
  Display(back);
  ASSERT_TRUE(RunUntil([&] { return !front.pump->IsEmpty() && !back.pump->IsEmpty(); }, 30.0));
  EXPECT_NE(front.pump->IsReserved(), back.pump->IsReserved()) << "exactly one pump is the VIP's";
  PumpParts& reserved = front.pump->IsReserved() ? front : back;
  EXPECT_EQ(vip->gasStation.get(), reserved.pump.get());
  EXPECT_EQ(ParkedCar(reserved), vip->car.get());
  // While a VIP is out, the next spawn time stands at the largest float, so no clock value can
  // reach it. It becomes a real time only once the visit is over.
  EXPECT_EQ(vip->nextSpawnTime, std::numeric_limits<float>::max());
  EXPECT_FALSE(Offering(*vip)) << "no offer while the driver sits in the car";

  DriverOut(reserved, *vip->actor);
  ASSERT_TRUE(Offering(*vip));
  EXPECT_TRUE(offers.spawnedVIPActorButtonUI) << "the VIP button";
  EXPECT_TRUE(cashier.slots[0]->IsEmpty()) << "the reserved pump keeps its driver";

  // Taken: the money falls, the driver walks on to the cashier and the pump is free at once.
  vip->ActivateVIP(true);
  // Checked before any step, so the release has to happen inside ActivateVIP itself and not on a
  // later frame.
  EXPECT_FALSE(reserved.pump->IsReserved());
  Step(2);
  EXPECT_FALSE(resources.resources.empty());
  ASSERT_TRUE(RunUntil([&] { return !cashier.slots[0]->IsEmpty(); }, 20.0));
}

TEST_F(VIPCarsGasStationTest, AnExpiredVipIsReleasedAtOnceAndItsCarLeavesOnlyAfterTheCarInFront) {
  auto& front = Pump("Front", 30, 0.5f);
  auto& back = Pump("Back", 70, 1.5f);
  // A car at the back pump cannot leave while the front one is occupied. The delays 0.5 and 1.5
  // lie on either side of the start time 1.0, which makes the back pump the VIP's.
  back.pump->blockingStation = front.pump;
  Open();
  auto vip = StartVip(1.0f);  // the front pump reports before the VIP side may send
  vip->lifeTime = 5.0f;
  Display(front);
  Display(back);
  ASSERT_TRUE(RunUntil([&] { return !front.pump->IsEmpty() && !back.pump->IsEmpty(); }, 30.0));
  ASSERT_TRUE(back.pump->IsReserved());
  Car* frontCar = ParkedCar(front);
  // Car and driver are copied out now, so the checks after the release do not depend on what the
  // spawner's own fields hold by then.
  Engine::Ptr<Car> vipCar = vip->car;
  Engine::Ptr<Actor> driver = vip->actor;
  DriverOut(back, *driver);
  ASSERT_TRUE(Offering(*vip));

  // Just past the lifeTime of 5, so the expiry has run but little else has.
  Advance(5.1);
  EXPECT_FALSE(back.pump->IsReserved()) << "released as the life runs out";
  EXPECT_FALSE(Offering(*vip));
  EXPECT_FALSE(offers.spawnedVIPActorButtonUI);
  EndEnterCarClip(*driver);
  Advance(2.0);
  EXPECT_EQ(ParkedCar(back), vipCar.get()) << "the car in front blocks the way";

  // The front car goes: then the VIP car follows, and no VIP comes before the cooldown.
  Actor* frontDriver = frontCar->Actor();
  Refuel(front);
  EndExitCarClip(*frontDriver);
  Step(2);
  ServeAtCashier();
  Step(2);
  EndEnterCarClip(*frontDriver);
  ASSERT_TRUE(RunUntil([&] { return back.pump->CarSlot()->IsEmpty(); }, 10.0));
  // Two waits, because leaving the pump's slot and disappearing are separate moments; the cooldown
  // is measured from the second.
  ASSERT_TRUE(RunUntil([&] { return CarGone(vipCar.get()); }, 60.0));
  const float gone = Engine::Time::time();
  EXPECT_LT(vip->nextSpawnTime, std::numeric_limits<float>::max());
  EXPECT_NEAR(vip->nextSpawnTime, gone + kCooldown, 0.5f);
  // Calls the spawner by hand as a pump's report would. The pump is free, so only the cooldown can
  // refuse it.
  vip->TrySpawn(back.pump.get());
  EXPECT_FALSE(back.pump->IsReserved()) << "a report before the cooldown";
  Advance(vip->nextSpawnTime - Engine::Time::time() + 0.1);
  EXPECT_FALSE(vip->IsOnCooldown());
}

TEST_F(VIPCarsGasStationTest, AReservedPumpThatNoListedSpawnerServesIsReleasedAndTheNextVipWaitsTheCooldown) {
  auto& front = Pump("Front", 30, 0.5f);
  Open();
  // With `false` the carSpawners list stays empty, so a VIP car is made but nobody can take it.
  auto vip = StartVip(0.0f, false);
  Display(front);
  Advance(0.6);
  EXPECT_FALSE(front.pump->IsReserved()) << "the place is given back";
  EXPECT_FALSE(vip->car) << "the car went back";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No car spawner of VIP Cars took the VIP car"));
  // The failure fell somewhere within the 0.6 just advanced, hence the tolerance of 0.6.
  EXPECT_NEAR(vip->nextSpawnTime, Engine::Time::time() + kCooldown, 0.6f);
  ASSERT_TRUE(RunUntilParked(front)) << "a regular car takes the pump";
  // Stops 0.2 before the end of the cooldown; the 0.4 that follows ends 0.2 after it, so the two
  // checks bracket the moment.
  Advance(vip->nextSpawnTime - Engine::Time::time() - 0.2);
  EXPECT_TRUE(vip->IsOnCooldown());
  Advance(0.4);
  EXPECT_FALSE(vip->IsOnCooldown());
}

}  // namespace
