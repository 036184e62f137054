// The monowheel as a player meets it. In the truck the speed pick-up's video grants two minutes of
// ride: the hero is on the monowheel at once and the HUD counts the ride down. From a phone that
// still has ride time, the hero is seated a second after the arrival and rides half again as fast
// as it walks; the countdown's end takes the monowheel away. Boarding the helicopter takes the rider
// off while the countdown runs on, and landing seats it again. Reopened while time is left, the ride
// goes on with what is left; reopened after it ran out while the game was closed, the hero walks
// and the saved ride is cleared.
#include <gtest/gtest.h>

#include <string>

#include "HelicopterFixture.h"
#include "RvBoostFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/Core/Characters/IMoveController.h"
#include "game/Core/Monowheel/MonowheelService.h"
#include "game/Core/RvPlacements/RvSpeedBoost.h"
#include "game/Core/TrafficSystem/Unicycle/MonowheelController.h"
#include "game/Core/TrafficSystem/Unicycle/MonowheelMoveController.h"
#include "game/Core/UI/Monowheel/MonowheelTimerUI.h"
#include "game/Helpers/Timer/TimerUI.h"
#include "test_support/PlayerStick.h"

namespace PlayTest {
namespace {

using Core::Monowheel::MonowheelService;
using Core::TrafficSystem::MonowheelController;
using Core::TrafficSystem::MonowheelMoveController;
using Engine::Vector3;

size_t Monowheels() { return Engine::FindObjectsOfType<MonowheelController>().size(); }

bool Riding(const Core::Characters::Player::Hero& hero) {
  return hero.IsOnVehicle() && dynamic_cast<MonowheelMoveController*>(hero.CurrentMoveController()) != nullptr &&
         Monowheels() == 1;
}

// The HUD's ride countdown, when it shows.
Core::UI::Monowheel::MonowheelTimerUI* ShownTimer() {
  for (const auto& display : Engine::FindObjectsOfType<Core::UI::Monowheel::MonowheelTimerUI>(true))
    if (display->gameObject()->activeInHierarchy()) return display.get();
  return nullptr;
}

class MonowheelInTheTruck : public RvBoostFixture {};

TEST_F(MonowheelInTheTruck, TheSpeedPickupsVideoSeatsTheHeroAtOnceAndTheHudCountsTheRideDown) {
  BootToTruck();
  if (HasFatalFailure()) return;
  BuyTheTruck();
  if (HasFatalFailure()) return;
  MakeVideosReady();
  ASSERT_TRUE(RunUntil([&] { return !Out<RvSpeedBoost>().empty(); }, 120.0));
  auto speed = Out<RvSpeedBoost>().front();
  ASSERT_TRUE(WalkInto(*speed, &SpeedWindow));
  EXPECT_FALSE(hero->IsOnVehicle());
  EXPECT_FALSE(ShownTimer());

  Tap(SpeedWindow()->applyButton.get());
  WatchAdvert();
  auto* service = MonowheelService::Instance;
  ASSERT_TRUE(service);
  // The grant came when the video closed, within the second the fixture waits after it.
  EXPECT_GE(service->RemainingSeconds(), 118);
  EXPECT_LE(service->RemainingSeconds(), 120);
  EXPECT_TRUE(Riding(*hero)) << "seated as soon as the ride was granted";

  auto* display = ShownTimer();
  ASSERT_TRUE(display) << "the HUD shows the ride's countdown";
  ASSERT_TRUE(display->timerUI && display->timerUI->timerText);
  EXPECT_EQ(display->timerUI->currentTimer, service->timer.get());
  const double left = service->timer->RemainTime().TotalSeconds();
  const std::string shown = display->timerUI->timerText->text();
  EXPECT_FALSE(shown.empty());
  Advance(3.0);
  EXPECT_NEAR(service->timer->RemainTime().TotalSeconds(), left - 3.0, 1.0);
  EXPECT_NE(display->timerUI->timerText->text(), shown) << "the countdown ticks on screen";
}

class MonowheelRideTime : public HelicopterFixture {
 protected:
  // A phone whose player finished the truck and left the game in the city with `seconds` of ride
  // time left on the game clock.
  void WriteRideLeft(double seconds) {
    const std::string truck = std::to_string(static_cast<int>(LocationKey::H1_HotDog_Truck));
    store->SetString("UnlockedBusinesses", R"({"items":[)" + truck + R"(],"uniqueID":"UnlockedBusinesses"})");
    store->SetString("CompletedBusinesses", R"({"items":[)" + truck + R"(],"uniqueID":"CompletedBusinesses"})");
    store->SetString("LastLocation",
                     R"({"currentValue":)" + std::to_string(static_cast<int>(LocationKey::CT_City)) +
                         R"(,"uniqueID":"LastLocation"})");
    store->SetString("CT_building_H1", R"({"isPurchased":true})");
    const int64_t end = world->clock().UtcNowTicks() + static_cast<int64_t>(seconds * Engine::kTicksPerSecond);
    store->SetString("MonowheelService", R"({"endTime":)" + std::to_string(end) + "}");
  }
  // Boots into the city, noting when the hero is first placed.
  void Boot() {
    placedAt = -1.0f;
    Engine::Ptr<Core::Characters::Player::Hero> watched;
    BootToCityAsPlayer([&] {
      auto* factory = Infrastructure::Services::Service::Find<Infrastructure::Services::GameFactory>();
      auto player = factory ? factory->Player() : nullptr;
      if (!player || player == watched) return;
      watched = player;
      player->OnPositionChanged.Add([this](Vector3) {
        if (placedAt < 0.0f) placedAt = Engine::Time::time();
      });
    });
  }
  int64_t SavedEnd() const {
    const auto saved = store->GetString("MonowheelService", "");
    const auto at = saved.find("\"endTime\":");
    return at == std::string::npos ? -1 : std::stoll(saved.substr(at + 10));
  }
  // Holds the stick forward until the monowheel is at full speed, then measures how fast the hero
  // goes over half a second.
  float RideSpeed() {
    Engine::InputInjector stick(*world);
    stick.SetJoystick(TestSupport::StickToward(Vector3(0.0f, 0.0f, 1.0f)));
    Advance(1.5);
    const Vector3 from = hero->transform()->position();
    Advance(0.5);
    const Vector3 to = hero->transform()->position();
    stick.ReleaseJoystick();
    Advance(2.0);
    return Engine::Distance(Vector3(from.x, 0.0f, from.z), Vector3(to.x, 0.0f, to.z)) / 0.5f;
  }

  // A rider cannot brake: it holds the stick toward the point, lets go where the roll-out ends
  // there, and tries again from where it stopped when it missed.
  bool GoTo(const Vector3& point, double maxSeconds) override {
    auto* ride = dynamic_cast<MonowheelMoveController*>(hero->CurrentMoveController());
    if (!ride || ride->endMoveAcceleration <= 0.0f) return WalkTo(*hero, point, maxSeconds);
    Engine::InputInjector stick(*world);
    bool coasting = false;
    const bool arrived = RunUntil(
        [&] {
          Vector3 to = point - hero->transform()->position();
          to.y = 0.0f;
          const float distance = Engine::Magnitude(to);
          if (coasting) {
            if (ride->IsMoving()) return false;
            if (distance < 0.6f) return true;
            coasting = false;
          }
          const float speed = ride->GetSpeed();
          if (distance <= speed * speed / (2.0f * ride->endMoveAcceleration)) {
            stick.ReleaseJoystick();
            coasting = true;
            return false;
          }
          stick.SetJoystick(TestSupport::StickToward(Engine::Normalized(to)));
          return false;
        },
        maxSeconds);
    stick.ReleaseJoystick();
    return arrived;
  }

  float placedAt = -1.0f;
};

TEST_F(MonowheelRideTime, ARideLeftOnThePhoneResumesASecondAfterTheArrivalAndEndsWithItsCountdown) {
  WriteRideLeft(90.0);
  Boot();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_GE(placedAt, 0.0f) << "the hero was placed at its arrival";
  ASSERT_TRUE(RunUntil([&] { return Riding(*hero); }, 3.0));
  EXPECT_NEAR(Engine::Time::time() - placedAt, MonowheelService::kRestoreDelay, 0.15f)
      << "seated a second after the hero was placed";
  const float walking = hero->DefaultMoveController()->MoveSpeed();
  ASSERT_GT(walking, 0.0f);
  EXPECT_NEAR(RideSpeed(), 1.5f * walking, 0.1f * walking) << "half again as fast as walking";

  // Closed for 10 s and reopened: the ride goes on with the time left.
  const int leftAtClose = MonowheelService::Instance->RemainingSeconds();
  ASSERT_GT(leftAtClose, 40);
  Reopen(10.0, false, LocationKey::CT_City);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil([&] { return Riding(*hero); }, 3.0)) << "the ride resumes";
  auto* service = MonowheelService::Instance;
  EXPECT_NEAR(service->RemainingSeconds(), leftAtClose - 10, 8) << "less the boot";
  EXPECT_NEAR(service->timer->RemainTime().TotalSeconds(), service->RemainingSeconds(), 1.5)
      << "the countdown resumes with the time left";
  EXPECT_TRUE(ShownTimer());

  // The countdown's end takes the monowheel away and clears the saved ride.
  ASSERT_TRUE(RunUntil([&] { return !hero->IsOnVehicle(); }, service->RemainingSeconds() + 2.0));
  EXPECT_EQ(service->RemainingSeconds(), 0);
  Step(2);
  EXPECT_EQ(Monowheels(), 0u);
  EXPECT_EQ(hero->CurrentMoveController(), hero->DefaultMoveController()) << "the hero walks again";
  EXPECT_FALSE(ShownTimer());
  EXPECT_EQ(SavedEnd(), 0);
}

TEST_F(MonowheelRideTime, ARideThatRanOutWhileTheGameWasClosedStartsOnFootAndIsCleared) {
  WriteRideLeft(90.0);
  Boot();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil([&] { return Riding(*hero); }, 3.0));
  const int64_t end = SavedEnd();
  ASSERT_GT(end, 0);

  // Reopened two minutes later, after the ride's end.
  Reopen(120.0, false, LocationKey::CT_City);
  ASSERT_FALSE(HasFatalFailure());
  Advance(MonowheelService::kRestoreDelay + 0.5);
  EXPECT_FALSE(hero->IsOnVehicle());
  EXPECT_EQ(Monowheels(), 0u);
  EXPECT_FALSE(ShownTimer());
  EXPECT_EQ(SavedEnd(), 0) << "the saved ride is cleared";
}

TEST_F(MonowheelRideTime, BoardingTheHelicopterTakesTheRiderOffAndLandingSeatsItAgain) {
  WriteHelicopterBought();
  WriteRideLeft(240.0);
  Boot();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil([&] { return Riding(*hero); }, 3.0));
  auto* a = Pad(Content::kHelicopterPadA);
  auto* b = Pad(Content::kHelicopterPadB);
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(Parked(*a)) << "the helicopter waits at the first island's pad";

  Board(*a);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Monowheels(), 0u) << "boarding took the hero off the monowheel";
  auto* service = MonowheelService::Instance;
  const int leftAtTakeOff = service->RemainingSeconds();
  const double tookOffAt = Engine::Time::time();
  EXPECT_TRUE(ShownTimer()) << "the countdown runs on in the air";

  FlyAndLandAt(*b);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil([&] { return Riding(*hero); }, 3.0)) << "landing seats the hero again";
  EXPECT_NEAR(service->RemainingSeconds(), leftAtTakeOff - (Engine::Time::time() - tookOffAt), 2.0)
      << "the ride's time ran on during the flight";
}

}  // namespace
}  // namespace PlayTest
