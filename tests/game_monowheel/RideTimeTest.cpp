/*
 * Follows ride time from a grant to its end. Granted seconds move a saved end time, a countdown
 * runs towards it, and a countdown above ten seconds also makes a monowheel and seats the hero.
 * The tests check that a saved ride resumes after a restart, and that helicopters and carts take
 * the hero off without stopping the countdown. They raise the game's own events and then compare
 * the service's data, the stored text, the hero and the number of monowheels.
 */
#include <string>
#include <vector>

#include "MonowheelFixture.h"
#include "game/Core/TrafficSystem/Cart/CartController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"

namespace MonowheelTesting {
namespace {

struct GrantCase {
  const char* name;
  // Seconds passed to AddTime one after another, with no time running between them.
  std::vector<int> grants;
  bool rides;
  // Calls of the timer-show event: one per mounting, so a grant during a ride adds none.
  int shows;
  int countdown;  // whole seconds the countdown starts from after the last grant
};

class GrantTest : public MonowheelTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(GrantTest, AGrantStartsOrExtendsTheRideAndSeatsTheHeroOnlyAboveTenSeconds) {
  const GrantCase& c = GetParam();
  StartService();
  Hero& hero = PlacePlayer(Vector3(3.0f, 0.0f, 2.0f));
  // Gets past the check for a saved ride made one second after placing, so what follows comes from
  // the grants alone.
  Advance(1.5);
  std::vector<int> reported;
  // The event is static and the handler refers to a local vector, so it is removed again right
  // after the grants.
  auto sub = MonowheelService::OnTimeAdded_static.Add([&](int s) { reported.push_back(s); });
  // Nothing steps the world before the checks, so the expected end is exact: for 8 then 5 it is
  // start plus 13 s.
  const int64_t start = Now();
  int total = 0;
  for (int s : c.grants) {
    MonowheelService::AddTime(s);
    total += s;
  }
  MonowheelService::OnTimeAdded_static.Remove(sub);
  EXPECT_EQ(reported, c.grants);
  EXPECT_EQ(service->saveData.endTime, start + total * Engine::kTicksPerSecond);
  EXPECT_EQ(store->GetString("MonowheelService", ""),
            "{\"endTime\":" + std::to_string(start + total * Engine::kTicksPerSecond) + "}");
  ASSERT_TRUE(service->timer->IsWork());
  EXPECT_EQ(service->timer->totalTime.TotalSeconds(), c.countdown);
  EXPECT_EQ(shown, c.shows);
  EXPECT_EQ(Monowheels(), c.rides ? 1u : 0u);
  EXPECT_FALSE(hero.IsOnVehicle()) << "seated only 0.01 s after the monowheel is made";
  if (c.rides) {
    EXPECT_EQ(service->currentUnicycle->transform()->position(), Vector3(3.0f, 0.0f, 2.0f));
  }
  // Two steps of a sixtieth make about 0.033 s, enough to pass the 0.01 s seating delay.
  Step(2);
  EXPECT_EQ(hero.IsOnVehicle(), c.rides);
  if (c.rides) {
    EXPECT_EQ(hero.CurrentMoveController(), Riding());
  }
}

// The cases lie on both sides of the limit: 8 alone counts down on foot, and 5 more makes 13,
// which mounts. In the last case 120 + 30 = 150 extends the ride and must not make a second
// monowheel.
INSTANTIATE_TEST_SUITE_P(Grants, GrantTest,
                         ::testing::Values(GrantCase{"OneHundredTwenty", {120}, true, 1, 120},
                                           GrantCase{"Eight", {8}, false, 0, 8},
                                           GrantCase{"EightThenFive", {8, 5}, true, 1, 13},
                                           GrantCase{"WhileRiding", {120, 30}, true, 1, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonowheelTest, TheCountdownEndingHidesTheTimerClearsTheRideAndTakesTheHeroOff) {
  StartService();
  Hero& hero = PlacePlayer();
  Advance(1.5);
  // Just above ten seconds, so the hero is seated and the whole ride stays short.
  MonowheelService::AddTime(12);
  Step(2);
  ASSERT_TRUE(hero.IsOnVehicle());
  // With the two steps about 11.53 of the 12 s are gone. Less than ten seconds are left, but that
  // limit counts at mounting, not during a ride.
  Advance(11.5);
  EXPECT_EQ(hidden, 0);
  EXPECT_TRUE(hero.IsOnVehicle()) << "more than 10 s at mounting: the ride lasts to the end";
  Advance(1.0);
  EXPECT_EQ(hidden, 1);
  // Zero stands for no ride, both in memory and in the store.
  EXPECT_EQ(service->saveData.endTime, 0);
  EXPECT_EQ(store->GetString("MonowheelService", ""), "{\"endTime\":0}");
  EXPECT_FALSE(hero.IsOnVehicle());
  EXPECT_EQ(hero.CurrentMoveController(), hero.DefaultMoveController());
  // The hero is off already; the monowheel itself is counted after one more step, once the
  // destroyed object has had time to leave the world.
  Step();
  EXPECT_EQ(Monowheels(), 0u);
}

TEST_F(MonowheelTest, AGrantToAnEndAlreadyPastStartsFromNow) {
  // The ride ended while the game was closed; the player has not been placed yet, so nothing
  // has cleared it.
  store->SetString("MonowheelService", "{\"endTime\":" + std::to_string(Now() - 50 * Engine::kTicksPerSecond) + "}");
  StartService();
  MonowheelService::AddTime(120);
  // Adding to the stale end would give -50 + 120 = 70 s from now instead of the full 120.
  EXPECT_EQ(service->saveData.endTime, Now() + 120 * Engine::kTicksPerSecond);
  EXPECT_EQ(service->timer->totalTime.TotalSeconds(), 120);
}

struct RestartCase {
  const char* name;
  // Counted from the start of the test; a negative value puts the end in the past.
  int savedSecondsLeft;
  bool rides;
};

class RestartTest : public MonowheelTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTest, TheSavedRideResumesOrIsClearedOneSecondAfterThePlayerIsPlaced) {
  const RestartCase& c = GetParam();
  const int64_t start = Now();
  const int64_t end = start + c.savedSecondsLeft * Engine::kTicksPerSecond;
  store->SetString("MonowheelService", "{\"endTime\":" + std::to_string(end) + "}");
  StartService();
  // Starting the service does not start the countdown, even with 30 s saved; that waits for the
  // player to be placed.
  EXPECT_FALSE(service->timer->IsWork());
  Hero& hero = PlacePlayer();
  // Read after PlacePlayer, since making the player may itself take time from the ride.
  const int64_t placed = Now();
  // 0.9 s and then 1.1 s after placing enclose the one-second delay: nothing before it, the
  // outcome after it.
  Advance(0.9);
  EXPECT_EQ(Monowheels(), 0u);
  Advance(0.2);
  Step(2);
  EXPECT_EQ(hero.IsOnVehicle(), c.rides);
  EXPECT_EQ(service->timer->IsWork(), c.rides);
  if (c.rides) {
    // Whole seconds left at placing, less the one waited. If making the player took 0.1 s, 29.9 is
    // cut to 29 and the countdown starts from 28.
    EXPECT_EQ(service->timer->totalTime.TotalSeconds(), (end - placed) / Engine::kTicksPerSecond - 1);
    EXPECT_EQ(shown, 1);
  }
  // Resuming keeps the saved end as it was, so waiting for the player gains no time.
  EXPECT_EQ(service->saveData.endTime, c.rides ? end : 0);
  if (!c.rides) {
    EXPECT_EQ(store->GetString("MonowheelService", ""), "{\"endTime\":0}");
  }
}

INSTANTIATE_TEST_SUITE_P(Restarts, RestartTest,
                         ::testing::Values(RestartCase{"ThirtyLeft", 30, true},
                                           RestartCase{"EndedWhileClosed", -5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonowheelTest, BoardingTheHelicopterTakesTheHeroOffAndLandingSeatsItAgainWithTheTimeLeft) {
  auto padsObject = Engine::GameObject::Create("Pads");
  auto pads = padsObject->AddComponent<Core::TrafficSystem::HelicopterSpotsController>();
  locator.Register(pads.get());
  StartService();
  Hero& hero = PlacePlayer();
  Advance(1.5);
  // The service takes up the pads when the city has loaded, so this must come before the pad
  // events.
  loader.OnLocationLoadEnd.Invoke(LocationKey::CT_City);
  MonowheelService::AddTime(60);
  Step(2);
  ASSERT_TRUE(hero.IsOnVehicle());
  // Passing null will do, as the reaction does not depend on who boards.
  pads->OnMountStart.Invoke(nullptr);
  EXPECT_FALSE(hero.IsOnVehicle());
  EXPECT_FALSE(service->currentUnicycle);
  Advance(20.0);
  EXPECT_TRUE(service->timer->IsWork()) << "the countdown runs on during the flight";
  pads->OnDismountEnd.Invoke(nullptr);
  Step(2);
  EXPECT_TRUE(hero.IsOnVehicle());
  // 60 - 20 leaves 40; the tolerance covers the few extra steps, about 0.07 s.
  EXPECT_NEAR(SecondsLeft(), 40.0, 0.1);
  EXPECT_EQ(Monowheels(), 1u);

  // A new location drops the old pads; outside the city none are used.
  loader.OnLocationLoadStart.Invoke(LocationKey::CT_City);
  loader.OnLocationLoadEnd.Invoke(static_cast<LocationKey>(35));
  // The same pads raise the same event, but the service no longer listens to them, so the hero
  // stays seated.
  pads->OnMountStart.Invoke(nullptr);
  EXPECT_TRUE(hero.IsOnVehicle());
}

struct CartCase {
  const char* name;
  // Given to the hero for the length of each cart event.
  Core::Characters::CharacterType rider;
  bool heroStaysOn;
};

class CartTest : public MonowheelTest, public ::testing::WithParamInterface<CartCase> {};

TEST_P(CartTest, OnlyThePlayerMountingACartTakesTheHeroOff) {
  const CartCase& c = GetParam();
  StartService();
  Hero& hero = PlacePlayer();
  Advance(1.5);
  loader.OnLocationLoadEnd.Invoke(static_cast<LocationKey>(35));
  MonowheelService::AddTime(60);
  Step(2);
  // The hero is passed in both cases and only its type differs, so the type alone decides the
  // outcome. It is put back after each event so that the steps between run with the usual one.
  const auto kind = hero.characterType;
  hero.characterType = c.rider;
  Core::TrafficSystem::CartController::OnMounted_static.Invoke(&hero);
  hero.characterType = kind;
  EXPECT_EQ(hero.IsOnVehicle(), c.heroStaysOn);
  hero.characterType = c.rider;
  Core::TrafficSystem::CartController::OnDismounted_static.Invoke(&hero);
  hero.characterType = kind;
  Step(2);
  // Holds for both riders: the player is seated again and the assistant's case never took the hero
  // off. One monowheel shows that the dismount event made no second one.
  EXPECT_TRUE(hero.IsOnVehicle());
  EXPECT_EQ(Monowheels(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Carts, CartTest,
                         ::testing::Values(CartCase{"Player", Core::Characters::CharacterType::Player, false},
                                           CartCase{"Assistant", Core::Characters::CharacterType::Cart_Assistant, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonowheelTest, TakenOffBeforeBeingSeatedTheMonowheelGoesAndNeverSeatsTheHero) {
  StartService();
  Hero& hero = PlacePlayer();
  Advance(1.5);
  MonowheelService::AddTime(60);
  // No step has run since the grant, so the monowheel exists but its 0.01 s seating delay is still
  // pending.
  service->Dismount();
  // Far longer than the delay, so a seating left pending would have happened by now.
  Advance(0.5);
  EXPECT_FALSE(hero.IsOnVehicle());
  EXPECT_EQ(Monowheels(), 0u);
}

TEST_F(MonowheelTest, WithMountingSwitchedOffTheRideCountsDownOnFoot) {
  StartService();
  Hero& hero = PlacePlayer();
  Advance(1.5);
  // TearDown switches this back on.
  MonowheelService::IsCanMount = false;
  MonowheelService::AddTime(60);
  Step(2);
  EXPECT_FALSE(hero.IsOnVehicle());
  EXPECT_TRUE(service->timer->IsWork());
  // 60 s is above the limit, so the display stays away because nobody mounted, not for lack of
  // time.
  EXPECT_EQ(shown, 0);
}

}  // namespace
}  // namespace MonowheelTesting
