/*
 * Exercises a VIP car spawner placed over a repair bay, from the reservation to the car's
 * departure. The fixture lets the VIP car park and its driver climb out, which opens an offer with
 * a limited life. Taking the offer runs the bay's normal service and pays its normal income;
 * letting it lapse frees the bay and pays nothing. The car clips are ended by hand, so a test
 * decides when the driver is out of the car or back in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BayFixture.h"
#include "game/Core/Characters/Actors/VIP/VIPActorData.h"
#include "game/Core/Income/LocationResourceHelper.h"
#include "game/Core/Income/ResourceItem.h"
#include "game/Core/RvPlacements/VIPCarsSpawner_CarService.h"

using namespace BayFixtures;

namespace {

// The bay with the VIP side over it; one bay is enough places.
class VIPCarsCarServiceTest : public BayTest {
 protected:
  void SetUp() override {
    BayTest::SetUp();
    resources.OnServiceCreated();
    // The money template comes before the driver's, whose builder is handed it.
    money = Engine::Template("T/BayVIPMoney", [](Engine::GameObject& r) { r.AddComponent<Core::Income::ResourceItem>(); });
    data.vipActorPrefab = Engine::Template("T/BayVIP", [this](Engine::GameObject& r) { GasFixtures::BuildVipDriver(r, money); });
    GasFixtures::WakeVipOffers(offers);
  }

  // Opens the bay with one state and the VIP side, and parks the VIP car with its driver out.
  Actor* VipDriverOut(JournalState*& hood) {
    // Handed back through the parameter so that the test can complete the bay's one state itself.
    hood = NewState("Hood");
    bay->possibleChains = {{"Repair", Chain({hood})}};
    Open();
    vip = Engine::GameObject::Create("VIP Cars")->AddComponent<VIPCarsSpawner_CarService>();
    vip->reservablePlaces = {Engine::Ptr<IReservable>(bay.get())};
    vip->carFactory = factory;
    vip->carSpawners = {spawner};
    vip->carTemplate = GasFixtures::CarTemplate();
    vip->actorsData = {Engine::Ptr<Core::Characters::Actors::VIPActorData>(&data)};
    vip->minActivePlaceCount = 1;
    vip->lifeTime = 5.0f;
    vip->spawnCooldown = 20.0f;
    vip->Init();
    Display();
    // Null tells the caller that no car parked in time; both tests assert on it before going on.
    if (!RunUntilParked()) return nullptr;
    Advance(0.2);
    Actor* driver = vip->actor.get();
    // Ending the clip puts the driver outside, and the offer opens with that.
    GasFixtures::EndExitCarClip(*driver);
    Step(2);
    return driver;
  }
  // Having no wrapper counts as having no offer, so this can be asked at any time once vip is set.
  bool Offering() const { return vip->actorWrapper && vip->actorWrapper->actorTrigger->IsInteractionEnabled(); }

  Core::Income::LocationResourceHelper resources;
  Engine::Template money;
  Core::Characters::Actors::VIPActorData data;
  Core::UI::Providers::VIPActorOfferUIProvider offers;
  Engine::Ptr<VIPCarsSpawner_CarService> vip;
};

TEST_F(VIPCarsCarServiceTest, ATakenOfferRunsTheBaysServiceAndTheBayStaysReservedUntilTheServedDriverIsBackIn) {
  JournalState* hood = nullptr;
  Actor* driver = VipDriverOut(hood);
  ASSERT_TRUE(driver);
  EXPECT_TRUE(spawned.empty()) << "no ordinary car for the reserved bay";
  EXPECT_EQ(Parked(), vip->car.get());
  ASSERT_TRUE(Offering()) << "the offer comes when the driver is out";
  EXPECT_FALSE(Has("enter Hood"));

  vip->ActivateVIP(true);
  Step(2);
  EXPECT_TRUE(Has("enter Hood")) << "the service states start";
  EXPECT_EQ(waitPlace.slots[0]->Actor(), driver);
  EXPECT_FALSE(resources.resources.empty()) << "the money falls";
  // Twice the 5 s life, so an offer clock still running would have released the bay.
  Advance(10.0);
  EXPECT_TRUE(bay->IsReserved()) << "no life runs out once taken";
  hood->Complete(hero.get());
  Step(3);
  EXPECT_TRUE(bay->IsReserved()) << "until the driver is back in";
  GasFixtures::EndEnterCarClip(*driver);
  EXPECT_FALSE(bay->IsReserved());
  EXPECT_EQ(100u, Paid()) << "the bay's ordinary income";
}

TEST_F(VIPCarsCarServiceTest, AnOfferThatRunsOutReleasesTheBayAndCompletesTheServiceAsFailed) {
  JournalState* hood = nullptr;
  Actor* driver = VipDriverOut(hood);
  ASSERT_TRUE(driver);
  ASSERT_TRUE(Offering());
  Advance(5.1);
  EXPECT_FALSE(bay->IsReserved());
  EXPECT_FALSE(Offering());
  EXPECT_FALSE(Has("enter Hood"));
  BackIn(driver);
  EXPECT_EQ(0u, Paid());
  EXPECT_EQ("service complete 0", journal.back());
  // Held apart from vip->car, which may change while the test waits for this car to go.
  Engine::Ptr<Car> gone = vip->car;
  ASSERT_TRUE(RunUntil([&] { return !Engine::Pool::IsSpawned(gone->gameObject()); }, 30.0));
  // The cooldown runs from about the time the car returns to the pool, not from the end of the
  // offer.
  EXPECT_NEAR(vip->nextSpawnTime, Engine::Time::time() + 20.0f, 0.5f) << "the next VIP car waits the cooldown";
}

}  // namespace
