/*
 * Checks how the monowheel moves once the hero sits on it: speed, rolling to a stop, turning,
 * leaning and being placed elsewhere. Ride brings the hero into the seat and returns the move
 * controller. The tests then hold or release the stick, advance the world and compare speeds and
 * transforms with values worked out from the fixture's accelerations.
 */
#include <cmath>
#include <string>
#include <vector>

#include "MonowheelFixture.h"
#include "engine/math/Quaternion.h"

namespace MonowheelTesting {
namespace {

class RidingTest : public MonowheelTest {
 protected:
  // The hero placed, granted a long ride and seated.
  MonowheelMoveController& Ride() {
    StartService();
    hero = &PlacePlayer();
    Advance(1.5);
    // Long enough that the countdown does not end in any of these tests.
    MonowheelService::AddTime(600);
    Step(2);
    EXPECT_TRUE(hero->IsOnVehicle());
    auto* move = Riding();
    EXPECT_NE(move, nullptr);
    return *move;
  }
  // The monowheel's position, not the hero's. Valid only while there is a current monowheel.
  Vector3 Where() const { return service->currentUnicycle->transform()->position(); }
  Hero* hero = nullptr;
};

TEST_F(RidingTest, TheTopSpeedIsOneAndAHalfTimesTheWalkingSpeedReadOnceWhenSeated) {
  auto& move = Ride();
  // 4 * 1.5 = 6. Read afresh after the change below, it would be 12.
  EXPECT_FLOAT_EQ(move.MoveSpeed(), 6.0f);
  EXPECT_TRUE(move.IsEnabled());
  playerStats->defaultMoveSpeed = 8.0f;
  EXPECT_FLOAT_EQ(move.MoveSpeed(), 6.0f) << "a stat change counts from the next seating";
  // Sets the speed directly without a step. 0.05 still counts as standing and 0.06 as moving.
  for (const auto& [speed, moving] : std::vector<std::pair<float, bool>>{{0.0f, false}, {0.05f, false}, {0.06f, true}}) {
    move.curSpeed = speed;
    EXPECT_EQ(move.IsMoving(), moving) << speed;
  }
}

TEST_F(RidingTest, ReleasedAtTopSpeedItRollsOnAlongTheSameLineUntilItStops) {
  auto& move = Ride();
  Stick(Engine::Vector2(0.0f, 1.0f));
  Advance(1.0);
  EXPECT_FLOAT_EQ(move.curSpeed, 6.0f) << "0 to 6 in 0.6 s, then held at the top";
  EXPECT_NEAR(move.GetSpeed(), 6.0f, 0.05f);
  const Vector3 released = Where();
  ReleaseStick();
  Advance(0.6);
  // 0.6 s of braking at 5 takes 3 off the 6. The average of 4.5 over that time covers about 2.7
  // units, hence the check for more than 2.
  EXPECT_NEAR(move.curSpeed, 3.0f, 0.1f);
  EXPECT_GT(Where().z, released.z + 2.0f);
  EXPECT_NEAR(Where().x, released.x, 1e-3f);
  // The remaining 3 need another 0.6 s, so it stands well before this ends.
  Advance(1.0);
  EXPECT_FLOAT_EQ(move.curSpeed, 0.0f);
  EXPECT_FALSE(move.IsMoving());
  const Vector3 stopped = Where();
  Advance(0.5);
  EXPECT_NEAR(Engine::Distance(Where(), stopped), 0.0f, 1e-3f);
  EXPECT_EQ(hero->transform()->position(), service->currentUnicycle->playerSlot->position()) << "the hero rides along";
}

class StickTest : public RidingTest, public ::testing::WithParamInterface<float> {};

TEST_P(StickTest, AnyHeldStickAcceleratesAtTheFullRateAndOnlyAShortStickSlowsTheMotion) {
  const float magnitude = GetParam();
  auto& move = Ride();
  Stick(Engine::Vector2(magnitude, 0.0f));
  Advance(0.3);
  // 10 * 0.3 = 3 for both magnitudes, while the real motion is scaled by the stick: 3 for a full
  // one, 1.5 for a half one.
  EXPECT_NEAR(move.curSpeed, 3.0f, 0.1f);
  EXPECT_NEAR(move.GetSpeed(), 3.0f * magnitude, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Magnitudes, StickTest, ::testing::Values(1.0f, 0.5f));

TEST_F(RidingTest, ItTurnsTowardsTheStickOnlyWhileItRolls) {
  auto& move = Ride();
  Engine::Transform* body = service->currentUnicycle->transform();
  const Engine::Quaternion facing = body->rotation();
  move.IsControlSpeed = false;  // held standing
  Stick(Engine::Vector2(1.0f, 0.0f));
  Advance(0.5);
  EXPECT_NEAR(Engine::Angle(body->rotation(), facing), 0.0f, 1e-3f) << "a standing monowheel does not turn";
  move.IsControlSpeed = true;
  Advance(2.0);
  EXPECT_NEAR(Engine::Angle(body->rotation(), Engine::LookRotation(Vector3(1.0f, 0.0f, 0.0f))), 0.0f, 1.0f);
  // Speeding up covers 1.8 units and the other 1.4 s at 6 cover 8.4, about 10 in all; 5 leaves
  // room for the turn.
  EXPECT_GT(Where().x, 5.0f);
}

TEST_F(RidingTest, ItLeansForwardWithSpeedLessAsItSlowsAndSpinsItsWheelWithTheSpeed) {
  auto& move = Ride();
  Engine::Transform* body = service->currentUnicycle->transform();
  // The template has no such children, so they are added to this one before Find looks for them.
  for (const char* name : {"Tilt", "Wheel"}) Engine::GameObject::Create(name)->transform()->SetParent(body, false);
  move.tiltTarget = body->Find("Tilt");
  move.wheel = body->Find("Wheel");
  move.forwardTiltDirection = Vector3(1.0f, 0.0f, 0.0f);
  move.maxForwardTilt = 20.0f;
  // Keeps sideways lean out of the angle measured below.
  move.sideTiltEnable = false;
  move.wheelRotateDirection = Vector3(1.0f, 0.0f, 0.0f);
  move.wheelRotateSpeed = 90.0f;
  auto lean = [&] { return Engine::Angle(move.tiltTarget->localRotation(), Engine::Quat::identity); };
  Stick(Engine::Vector2(0.0f, 1.0f));
  Advance(2.0);
  EXPECT_NEAR(lean(), 20.0f, 0.5f);
  const Engine::Quaternion spun = move.wheel->localRotation();
  Step();
  EXPECT_NEAR(Engine::Angle(move.wheel->localRotation(), spun), 90.0f / 60.0f, 0.05f) << "full speed: 90 degrees a second";
  ReleaseStick();
  Advance(0.6);
  // Speed is down to about half here, so the lean must lie clearly between full and none.
  const float slowing = lean();
  EXPECT_LT(slowing, 18.0f);
  EXPECT_GT(slowing, 5.0f);
  Advance(2.0);
  EXPECT_NEAR(lean(), 0.0f, 0.5f);
}

TEST_F(RidingTest, PlacedElsewhereTheHeroTakesTheMonowheelAlongAndStaysSeated) {
  Ride();
  // The same call that places the hero on foot; here the seat has to follow it.
  hero->ChangePosition(Vector3(20.0f, 0.0f, -4.0f), Engine::Quat::identity, false);
  EXPECT_EQ(Where(), Vector3(20.0f, 0.0f, -4.0f));
  EXPECT_TRUE(hero->IsOnVehicle());
  EXPECT_EQ(hero->transform()->parent(), service->currentUnicycle->playerSlot.get());
  EXPECT_EQ(hero->transform()->localPosition(), Vector3(0.0f));
}

}  // namespace
}  // namespace MonowheelTesting
