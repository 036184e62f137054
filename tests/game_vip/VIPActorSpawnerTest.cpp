/*
 * Follows a VIP visitor from reservation to departure: the spawner reserves a place, the visitor
 * walks to a waiting slot and makes its offer, then either it is bought and walks to the place or
 * its life runs out and it leaves. Tests switch places on and off, withhold slots or advance time,
 * and read the outcome from the places and the spawner's state. The helper methods give
 * null-tolerant views of the current visitor and count log lines. The last test uses the base
 * fixture directly and checks the list of places offered to developers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VIPSpawnerFixture.h"
#include "engine/core/Pool.h"

namespace VIPTest {
namespace {

class VIPActorSpawnerTest : public VIPSpawnerFixture {
 protected:
  // Counts occurrences and doesn't just look for one, so a message repeated on every attempt would
  // be noticed.
  int WaitLines() const {
    int count = 0;
    for (const auto& entry : log.entries())
      if (entry.text.find("The VIP waits for a free slot") != std::string::npos) ++count;
    return count;
  }
  VIPActorWrapper* Visitor(const VIPActorSpawner& spawner) const { return spawner.actorWrapper.get(); }
  // False without a visitor. The trigger is enabled on arrival at the waiting slot, so tests also
  // use this as the sign that the walk is over.
  bool Offering(const VIPActorSpawner& spawner) const {
    return spawner.actorWrapper && spawner.actorWrapper->actorTrigger->IsInteractionEnabled();
  }
  bool VisitorOut(const VIPActorSpawner& spawner) const {
    return spawner.actorWrapper && spawner.actorWrapper->gameObject()->activeInHierarchy();
  }
};

TEST_F(VIPActorSpawnerTest, WithTooFewActivePlacesItRetriesEveryTenSecondsAndNeverReserves) {
  AddPlaces(3);
  places[2]->active = false;
  auto spawner = MakeSpawner();
  spawner->Init();
  // Attempts fall every ten seconds after kStartAfter, so the fourth has not come yet at +35 s.
  // The steps below reach +39.8 s, just before the retry at +40 s, and then +40.2 s, just after
  // it.
  Advance(kStartAfter + 35.0);
  EXPECT_EQ(Reserved(), -1);
  EXPECT_FALSE(spawner->isSpawned);
  // A third active place is seen at the next retry: at 45 s, not before.
  places[2]->active = true;
  Advance(4.8);
  EXPECT_EQ(Reserved(), -1);
  Advance(0.4);
  EXPECT_NE(Reserved(), -1);
  EXPECT_TRUE(spawner->isSpawned);
}

TEST_F(VIPActorSpawnerTest, APlaceOutOfVipChoiceIsNeverPickedButMayBeReservedThroughItsSlotReport) {
  AddPlaces(3);
  places[0]->SetDisableVipReserve(true);
  places[1]->SetDisableVipReserve(true);
  auto spawner = MakeSpawner();
  // Repeated so that a choice that varies between calls would show up; with two places ruled out,
  // every call must return the third.
  for (int i = 0; i < 20; ++i) {
    Engine::Ptr<IReservable> taken;
    ASSERT_TRUE(spawner->TryTakeFreePlace(taken));
    EXPECT_EQ(taken.get(), static_cast<IReservable*>(places[2].get()));
  }
  // None hands a slot: it listens to every active place's report, the switched-out ones too.
  for (auto& place : places) place->handsSlot = false;
  // Called directly, which skips the start delay that Init would bring.
  spawner->TrySpawn();
  EXPECT_TRUE(spawner->IsWaitingForSlot());
  EXPECT_EQ(Reserved(), -1);
  // The report comes from a place that is barred from being chosen, yet it is active, so it gets
  // the reservation and ends the waiting.
  places[0]->Report();
  EXPECT_EQ(Reserved(), 0);
  EXPECT_FALSE(spawner->IsWaitingForSlot());
  EXPECT_TRUE(spawner->isSpawned);
}

// All four places are listened to while active. Once place 1 has reported and been reserved, the
// others must be let go, including place 3, which has gone inactive since. Dropping just the
// places active at that moment would miss it.
TEST_F(VIPActorSpawnerTest, ALaterSlotReportOfAPlaceThatWentInactiveReservesNothing) {
  AddPlaces(4);
  for (auto& place : places) place->handsSlot = false;
  auto spawner = MakeSpawner();
  spawner->TrySpawn();
  ASSERT_TRUE(spawner->IsWaitingForSlot());
  places[3]->active = false;  // no longer active when the first report comes
  places[1]->Report();
  ASSERT_EQ(Reserved(), 1);
  places[3]->Report();
  // The control case: a place that stayed active must be let go as well.
  places[2]->Report();
  EXPECT_FALSE(places[3]->isReserved) << "still subscribed, it would be reserved without a visitor";
  EXPECT_FALSE(places[2]->isReserved);
  EXPECT_EQ(spawner->currentReservablePlace.get(), static_cast<IReservable*>(places[1].get()));
}

TEST_F(VIPActorSpawnerTest, TheVisitorWaitsAtItsSlotIsPresentedOnceAndOnceBoughtWalksToItsPlaceWhenItIsAvailable) {
  AddPlaces(3);
  auto spawner = MakeSpawner();
  spawner->staticTotalIncomeValue = 100;
  spawner->Init();
  Advance(kStartAfter + 0.1);
  const int reserved = Reserved();
  ASSERT_NE(reserved, -1);
  StandInPlace& place = *places[reserved];
  EXPECT_TRUE(place.sign->reserveParts[0]->gameObject()->activeSelf()) << "the sign shows";
  ASSERT_TRUE(Visitor(*spawner));
  EXPECT_FALSE(Offering(*spawner)) << "no offer while it walks";
  ASSERT_TRUE(RunUntil([&] { return Offering(*spawner); }, 20.0));
  // Taken at arrival, where the presentation begins; its length is measured from here.
  const float arrived = Engine::Time::time();
  EXPECT_LT(Horizontal(Visitor(*spawner)->transform()->position(), waitSlot->transform()->position()), 0.5f);
  EXPECT_TRUE(spawner->isPresentProceed);
  Advance(1.0);
  spawner->OnVipButtonClickCallback();  // a second press during the presentation
  ASSERT_TRUE(RunUntil([&] { return !spawner->isPresentProceed; }, 5.0));
  // A presentation started anew by the press one second in would end near 2.7 s and fall outside
  // the tolerance.
  EXPECT_NEAR(Engine::Time::time() - arrived, 1.7f, 0.1f) << "one presentation only";

  // Bought while the place is busy: the visitor shows its message and waits, its life no longer runs.
  place.ChangeReservedPlaceState(Core::ReservablePlaceState::Unavailable);
  spawner->ActivateActor(true);
  EXPECT_TRUE(Visitor(*spawner)->messageBar->IsShown());
  EXPECT_FALSE(Offering(*spawner));
  // Long enough for an unbought visitor to have left; this one must keep both its reservation and
  // its spot.
  Advance(90.0);
  EXPECT_TRUE(place.isReserved) << "no life ran out";
  EXPECT_LT(Horizontal(Visitor(*spawner)->transform()->position(), waitSlot->transform()->position()), 0.5f);
  EXPECT_TRUE(Dropped().empty());
  place.ChangeReservedPlaceState(Core::ReservablePlaceState::Available);
  // A single step is enough for the money to start falling, long before the visitor reaches the
  // place.
  Step();
  EXPECT_FALSE(Dropped().empty()) << "the money falls as it walks";
  ASSERT_TRUE(RunUntil([&] { return Horizontal(Visitor(*spawner)->transform()->position(), place.transform()->position()) < 1.0f; }, 20.0));
  EXPECT_EQ(place.releasedCount, 0) << "the place releases itself once it has served the visitor";
}

TEST_F(VIPActorSpawnerTest, WhenTheLifeRunsOutThePlaceIsReleasedTheSignHidesAndTheNextVisitorComesACooldownLater) {
  AddPlaces(3);
  auto spawner = MakeSpawner();
  spawner->Init();
  Advance(kStartAfter + 0.1);
  const int reserved = Reserved();
  ASSERT_NE(reserved, -1);
  // Keeps hold of the first visitor, because the spawner's own field may change once its life is
  // over.
  Ptr<VIPActorWrapper> first(Visitor(*spawner));
  // Life counts from the reservation, not from arrival at the waiting slot, so one lifeTime after
  // it the place must be free.
  Advance(spawner->lifeTime);
  EXPECT_EQ(Reserved(), -1);
  EXPECT_EQ(places[reserved]->releasedCount, 1);
  Advance(1.0);
  EXPECT_FALSE(places[reserved]->sign->reserveParts[0]->gameObject()->activeSelf()) << "the sign hides";
  EXPECT_FALSE(spawner->isSpawned);
  ASSERT_TRUE(RunUntil([&] { return !first->gameObject()->activeInHierarchy(); }, 25.0)) << "it leaves and despawns";
  const float gone = kStartAfter + spawner->lifeTime;
  // The cooldown counts from the end of life, not from the later despawn. Subtracting the current
  // time lands the clock 0.3 s before the next visitor is due, and the 0.6 s step passes that
  // moment by the same margin.
  Advance(gone + kCooldown - 0.3 - Engine::Time::time());
  EXPECT_EQ(Reserved(), -1);
  Advance(0.6);
  EXPECT_NE(Reserved(), -1) << "the next visitor";
}

// Runs the same wait on both ways out: bought with a reserved place that hands out no slot, and
// unsold with a full exit. In both the visitor stays put and sets off when a slot becomes
// available.
TEST_F(VIPActorSpawnerTest, AVisitorWithNoSlotHandedBackWaitsForOneAndIsNeverSentToNone) {
  struct Case {
    const char* name;
    bool bought;  // else its life runs out and the exit is full
  };
  for (const Case& c : std::vector<Case>{{"the reserved place", true}, {"the exit", false}}) {
    SCOPED_TRACE(c.name);
    places.clear();
    AddPlaces(3);
    auto spawner = MakeSpawner();
    spawner->Init();
    Advance(kStartAfter + 0.1);
    ASSERT_NE(Reserved(), -1);
    StandInPlace& place = *places[Reserved()];
    ASSERT_TRUE(RunUntil([&] { return Offering(*spawner); }, 20.0));
    Ptr<VIPActorWrapper> visitor(Visitor(*spawner));
    if (c.bought) {
      place.handsSlot = false;
      spawner->ActivateActor(true);
    } else {
      exit->full = true;
      Advance(spawner->lifeTime);
    }
    Advance(5.0);
    EXPECT_LT(Horizontal(visitor->transform()->position(), waitSlot->transform()->position()), 0.5f) << "it waits";
    // Five seconds of waiting must leave a single line, however many times a slot was asked for.
    EXPECT_EQ(WaitLines(), 1) << "logged once";
    place.handsSlot = true;
    exit->full = false;
    const Vector3 target = c.bought ? place.transform()->position() : exit->transform()->position();
    // Either it is seen near its target or it has already been deactivated there, which the exit
    // case may reach between checks.
    EXPECT_TRUE(RunUntil([&] { return Horizontal(visitor->transform()->position(), target) < 1.5f || !visitor->gameObject()->activeInHierarchy(); }, 30.0));
    // The log is cleared so that the next case counts its own lines. The step after Destroy lets
    // the old spawner go before new places are added.
    log.Clear();
    Engine::Object::Destroy(spawner->gameObject());
    Step();
  }
}

// The static value holds when the switch is off and the value isn't zero. With the switch on, the
// 5,000,000 is passed over for the 1,100 worked out from the area, and a static value of 0 leads
// to the same 1,100 with the switch off.
TEST_F(VIPActorSpawnerTest, TheTotalIsTheStaticValueUnlessTheRemoteSwitchOrANoughtAsksForTheAreaCost) {
  UseAds();
  struct Case {
    bool fromAreaCost;
    uint64_t staticTotal;
    float total;
  };
  for (const Case& c : std::vector<Case>{{false, 5'000'000, 5'000'000.0f}, {true, 5'000'000, 1'100.0f}, {false, 0, 1'100.0f}}) {
    SCOPED_TRACE(std::to_string(c.staticTotal) + (c.fromAreaCost ? " by area" : ""));
    // Set before the spawner exists, so the whole run of the row sees one setting.
    ads->remoteData.isVIPIncomeValueDependFromAreaCost = c.fromAreaCost;
    places.clear();
    AddPlaces(3);
    auto spawner = MakeSpawner();
    spawner->staticTotalIncomeValue = c.staticTotal;
    spawner->Init();
    Advance(kStartAfter + 0.1);
    ASSERT_TRUE(RunUntil([&] { return Offering(*spawner); }, 20.0));
    EXPECT_FLOAT_EQ(Visitor(*spawner)->moneySpawner->totalMoneyDrop, c.total);
    // The duration stays at ten seconds whichever way the total was found.
    EXPECT_FLOAT_EQ(Visitor(*spawner)->moneySpawner->moneyDropDuration, 10.0f);
    Engine::Object::Destroy(spawner->gameObject());
    Step();
  }
}

TEST_F(VIPActorSpawnerTest, ASignShownAndHiddenTwiceEndsWithEveryPartInactiveAtScaleZero) {
  AddPlaces(1);
  auto& sign = *places[0]->sign;
  Engine::Transform& part = *sign.reserveParts[0];
  EXPECT_FALSE(part.gameObject()->activeSelf()) << "it starts hidden";
  // No time passes between the calls, so the animations interrupt one another and the last Hide
  // has to win.
  for (int i = 0; i < 2; ++i) {
    sign.Show();
    sign.Hide();
  }
  Advance(1.0);
  EXPECT_FALSE(part.gameObject()->activeSelf());
  EXPECT_EQ(part.localScale(), Vector3(0.0f));
  // Shows that the full scale was remembered from the start: one recorded anew during the
  // interrupted animations could be smaller than 1.
  sign.Show();
  Advance(1.0);
  EXPECT_TRUE(part.gameObject()->activeSelf());
  EXPECT_EQ(part.localScale(), Vector3(1.0f)) << "back to its recorded scale";
}

}  // namespace
}  // namespace VIPTest

namespace VIPTest {
namespace {

// Place 1 is left out by its own setting, while place 2 is listed although its object is inactive,
// since a scene may hold places that open later.
TEST_F(VIPSpawnerFixture, TheDeveloperToolListsTheSceneReservablePlacesThatVipsMayChoose) {
  AddPlaces(3);
  places[1]->SetDisableVipReserve(true);
  places[2]->gameObject()->SetActive(false);
  auto spawner = MakeSpawner();
  // Emptied first, so whatever is listed afterwards was found by the tool and not assigned by the
  // fixture.
  spawner->reservablePlaces.clear();
  spawner->GetAllReservablePlaces();
  std::vector<IReservable*> listed;
  for (const auto& place : spawner->reservablePlaces) listed.push_back(place.get());
  EXPECT_EQ(listed, (std::vector<IReservable*>{places[0].get(), places[2].get()})) << "inactive ones too; not the exit";
}

}  // namespace
}  // namespace VIPTest
