#include <gtest/gtest.h>

#include <cmath>

#include "HelicopterFixture.h"
#include "engine/math/Quaternion.h"

namespace HelicopterTests {
namespace {

Vector3 Flat(Vector3 v) {
  v.y = 0.0f;
  return v;
}

class FlightTest : public HelicopterTest {
 protected:
  void SetUp() override {
    HelicopterTest::SetUp();
    heli = NewHelicopter(Vector3(0, 20, 0));
    Step();  // starts
  }
  Helicopter heli;
};

TEST_F(FlightTest, TheStickAcceleratesAtFivePerSecondUpToFiveAndReleasedTheHelicopterCoastsDownAtTwo) {
  struct Case {
    const char* name;
    Vector2 stick;
    float startSpeed;
    double seconds;
    float speed;
  };
  const Case cases[] = {
      {"full stick for one second reaches the top speed", {0, 1}, 0.0f, 1.0, 5.0f},
      {"half a second of stick", {0, 1}, 0.0f, 0.5, 2.5f},
      {"the top speed holds", {1, 0}, 5.0f, 1.0, 5.0f},
      {"any push above 0.05 accelerates as much", {0, 0.06f}, 0.0f, 1.0, 5.0f},
      {"a push of 0.03 brakes", {0.03f, 0}, 3.0f, 1.0, 1.0f},
      {"released, it coasts down by 2 a second", {0, 0}, 5.0f, 1.0, 3.0f},
      {"and comes to rest", {0, 0}, 5.0f, 3.0, 0.0f},
  };
  heli.controller->IsControlled = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heli.move->curSpeed = c.startSpeed;
    Stick(c.stick);
    Step();  // the stick is read from the next frame on
    heli.move->curSpeed = c.startSpeed;
    Advance(c.seconds);
    EXPECT_NEAR(heli.move->curSpeed, c.speed, 1e-3f);
  }
}

TEST_F(FlightTest, FlightGoesAlongTheHeadingAndTurnsTowardsTheStickRelativeToTheCamera) {
  struct Case {
    const char* name;
    float cameraYaw;
    Vector2 stick;
    Vector3 heading;  // where the nose points after a while; forward (+z) when it does not turn
    bool moves;
  };
  const Case cases[] = {
      {"at rest it neither turns nor moves", 0.0f, {0, 0}, {0, 0, 1}, false},
      {"a push of 0.03 turns it but it does not speed up", 0.0f, {0.03f, 0}, {1, 0, 0}, false},
      {"right on the stick is right of the camera", 0.0f, {1, 0}, {1, 0, 0}, true},
      {"forward on the stick is the camera's facing", 90.0f, {0, 1}, {1, 0, 0}, true},
      {"a camera turned the other way", -90.0f, {0, 1}, {-1, 0, 0}, true},
  };
  heli.controller->IsControlled = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heli.transform()->SetPosition(Vector3(0, 20, 0));
    heli.transform()->SetRotation(Engine::Quat::identity);
    heli.move->curSpeed = 0.0f;
    TurnCamera(c.cameraYaw);
    Stick(c.stick);
    Advance(6.0);
    EXPECT_GT(Engine::Dot(heli.transform()->forward(), c.heading), 0.99f);
    EXPECT_EQ(Engine::Magnitude(Flat(heli.transform()->position())) > 1.0f, c.moves);
    EXPECT_NEAR(heli.transform()->position().y, 20.0f, 1e-3f);
  }
}

TEST_F(FlightTest, ParkedItsCameraIsDetachedAndOffAndItsTriggerHangsRiseHeightBelow) {
  EXPECT_EQ(heli.controller->helicopterCamera->transform()->parent(), nullptr);
  EXPECT_FALSE(heli.controller->helicopterCamera->gameObject()->activeSelf());
  EXPECT_FALSE(heli.controller->interactor->gameObject()->activeSelf());
  EXPECT_FALSE(heli.move->characterController->enabled());
  EXPECT_EQ(heli.controller->Interactor()->transform()->position(), Vector3(0, 0, 0));
  EXPECT_EQ(heli.seat->helicopterController.get(), heli.controller.get());
  EXPECT_FLOAT_EQ(heli.move->autoMoveRotateSpeed, 6.0f);
  EXPECT_FALSE(heli.controller->IsControlled);
}

TEST_F(FlightTest, WithoutControlTheStickDoesNothing) {
  Stick({0, 1});
  Advance(1.0);
  EXPECT_EQ(heli.move->curSpeed, 0.0f);
  EXPECT_EQ(heli.transform()->position(), Vector3(0, 20, 0));
}

// A climb curve above 1 in its middle: the helicopter passes riseHeight on the way up.
TEST_F(FlightTest, TheRiseClimbsAlongItsUnclampedCurveThenHandsOverToTheStick) {
  heli.transform()->SetPosition(Vector3(0, 0, 0));
  heli.move->riseCurve = Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.5f}, {1.0f, 1.0f}});
  heli.move->riseTime = 1.01f;  // 61 frames: the last placement is at t = 1.0
  auto rise = heli.controller->Rise();
  EXPECT_TRUE(heli.move->characterController->enabled());
  EXPECT_TRUE(heli.controller->helicopterCamera->gameObject()->activeSelf());
  float highest = 0.0f;
  while (rise.IsRunning()) {
    EXPECT_FALSE(heli.controller->IsControlled);
    Step();
    highest = std::max(highest, heli.transform()->position().y);
  }
  EXPECT_NEAR(highest, 30.0f, 0.1f);
  EXPECT_NEAR(heli.transform()->position().y, 20.0f * heli.move->riseCurve.Evaluate(1.0f / 1.01f), 1e-3f)
      << "no final placement at riseHeight";
  EXPECT_TRUE(heli.controller->IsControlled);
}

TEST_F(FlightTest, TheApproachFliesToThePadAtTripleTurningRateAndEndsWithinTwoUnitsOnTheGround) {
  auto pad = Part("Pad", nullptr, Vector3(30, 0, 10));
  heli.controller->IsControlled = true;
  auto approach = heli.controller->MoveToTarget(pad.get());
  EXPECT_FALSE(heli.controller->IsControlled);
  EXPECT_FLOAT_EQ(heli.move->rotateSpeed, 6.0f);
  ASSERT_TRUE(RunUntil([&] { return !approach.IsRunning(); }, 60.0));
  const float left = Engine::Distance(Flat(heli.transform()->position()), Flat(pad->position()));
  EXPECT_LE(left, 2.0f);
  EXPECT_GT(left, 1.5f) << "it stops as soon as it is within reach";
  EXPECT_FLOAT_EQ(heli.move->rotateSpeed, 2.0f);
  EXPECT_NEAR(heli.transform()->position().y, 20.0f, 1e-3f);
}

TEST_F(FlightTest, AnApproachFromWithinTwoUnitsEndsAtOnceAndTheDescentStartsFromThere) {
  auto pad = Part("Pad", nullptr, Vector3(1, 0, 1));
  pad->SetRotation(Engine::Euler(0, 90, 0));
  auto approach = heli.controller->MoveToTarget(pad.get());
  EXPECT_FALSE(approach.IsRunning());
  EXPECT_FLOAT_EQ(heli.move->rotateSpeed, 2.0f);
  EXPECT_EQ(heli.transform()->position(), Vector3(0, 20, 0));

  heli.move->landTime = 1.01f;  // the last placement is at t = 1.0
  heli.move->CharacterControllerControll(true);
  heli.controller->helicopterCamera->gameObject()->SetActive(true);
  auto land = heli.controller->Land(pad.get());
  ASSERT_TRUE(RunUntil([&] { return !land.IsRunning(); }, 5.0));
  const float k = 1.0f / 1.01f;
  const Vector3 expected = Vector3(0, 20, 0) + (pad->position() - Vector3(0, 20, 0)) * k;
  EXPECT_LT(Engine::Distance(heli.transform()->position(), expected), 1e-3f) << "not snapped onto the pad";
  EXPECT_GT(heli.transform()->position().y, 0.0f);
  EXPECT_LT(Engine::Angle(heli.transform()->rotation(), pad->rotation()), 2.0f);
  EXPECT_FALSE(heli.controller->helicopterCamera->gameObject()->activeSelf());
  EXPECT_FALSE(heli.move->characterController->enabled());
}

TEST_F(FlightTest, TheDescentClampsItsCurveAndNeverPassesThePad) {
  auto pad = Part("Pad", nullptr, Vector3(0, 2, 0));
  heli.move->landCurve = Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.5f}, {1.0f, 1.0f}});
  auto land = heli.move->Land(pad.get());
  float lowest = 100.0f;
  while (land.IsRunning()) {
    Step();
    lowest = std::min(lowest, heli.transform()->position().y);
  }
  EXPECT_NEAR(lowest, 2.0f, 1e-3f);
}

}  // namespace
}  // namespace HelicopterTests
