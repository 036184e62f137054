/*
 * Checks the helicopter's rotor and body movement against values worked out from elapsed time, at
 * 60 frames a second. StartEngine and StopEngine run routines that change the rotor speed, and the
 * spin effect's colour with it, while RotateGfx moves a rotate point that the body leans towards.
 * Tests call RotateGfx by hand once a frame, except the last one, where the controller's flying
 * state drives it.
 */
#include <gtest/gtest.h>

#include "HelicopterFixture.h"
#include "engine/math/Quaternion.h"

namespace HelicopterTests {
namespace {

// Starts each test with a parked helicopter that has already had its first frame.
class AnimationTest : public HelicopterTest {
 protected:
  void SetUp() override {
    HelicopterTest::SetUp();
    heli = NewHelicopter();
    Step();
  }
  HelicopterAnimationController& Anim() { return *heli.animation; }
  // Gives only the size of the turn away from upright, in degrees, so tests check the direction
  // separately through the body's up vector.
  float Lean() const { return Engine::Angle(heli.animation->gfx->localRotation(), Engine::Quat::identity); }
  Helicopter heli;
};

// Linear curves: the speed follows the share of the time passed.
TEST_F(AnimationTest, TheRotorSpinsUpOverFiveSecondsAndDownOverFifteenThenStopsHalfASecondLater) {
  auto spinUp = Anim().StartEngine(5.0f);
  EXPECT_TRUE(Anim().spinHelicopterParticle->isPlaying());
  Advance(2.5);
  EXPECT_NEAR(Anim().curMainRotorSpeed, 360.0f, 3.0f);
  ASSERT_TRUE(RunUntil([&] { return !spinUp.IsRunning(); }, 3.0));
  EXPECT_NEAR(Anim().curMainRotorSpeed, 720.0f, 3.0f) << "it keeps the value of its last frame";
  const Engine::Quaternion before = Anim().mainRotor->localRotation();
  Step();
  // The speed is in degrees per second, so one frame turns the rotor 720 / 60 = 12 degrees.
  EXPECT_NEAR(Engine::Angle(before, Anim().mainRotor->localRotation()), Anim().curMainRotorSpeed / 60.0f, 0.1f);

  const float full = Anim().curMainRotorSpeed;
  Anim().StopEngine(15.0f);
  Advance(7.5);
  EXPECT_NEAR(Anim().curMainRotorSpeed, full / 2.0f, 3.0f);
  // Brings the time to 15.1 s: the speed has reached zero, but rotor and effect go on until 15.5
  // s. The next 0.5 s passes that point.
  Advance(7.6);
  EXPECT_NEAR(Anim().curMainRotorSpeed, 0.0f, 1.0f);
  EXPECT_TRUE(Anim().IsRotorTurning()) << "half a second more";
  EXPECT_TRUE(Anim().spinHelicopterParticle->isEmitting());
  Advance(0.5);
  EXPECT_FALSE(Anim().IsRotorTurning());
  EXPECT_FALSE(Anim().spinHelicopterParticle->isEmitting());
}

TEST_F(AnimationTest, AStartDuringTheSpinDownGoesOnFromTheCurrentSpeed) {
  // Set directly to skip the spin-up; halfway through the spin-down the speed is then about 360.
  Anim().curMainRotorSpeed = 720.0f;
  Anim().StopEngine(15.0f);
  Advance(7.5);
  const float now = Anim().curMainRotorSpeed;
  Anim().StartEngine(5.0f);
  EXPECT_NEAR(Anim().curMainRotorSpeed, now, 0.01f) << "no jump";
  Advance(5.1);
  EXPECT_NEAR(Anim().curMainRotorSpeed, 720.0f, 3.0f);
  // Well past the moment the interrupted spin-down would have stopped the rotor.
  Advance(20.0);
  EXPECT_TRUE(Anim().IsRotorTurning()) << "the stopped spin-down no longer stops the rotor";
}

TEST_F(AnimationTest, TheSpinEffectTakesItsColourFromTheGradientUpAndBackDown) {
  // Black to white makes the red channel equal to the share of full speed: 2.5 of 5 s up gives
  // 0.5, and 2.5 of 10 s down gives 0.75.
  Anim().spinHelicopterParticleColor = Engine::Gradient({{Engine::Color(0, 0, 0, 1), 0.0f}, {Engine::Color(1, 1, 1, 1), 1.0f}},
                                                        {{1.0f, 0.0f}, {1.0f, 1.0f}});
  Anim().StartEngine(5.0f);
  Advance(2.5);
  EXPECT_NEAR(Anim().spinHelicopterParticle->main.startColor.r, 0.5f, 0.02f);
  Advance(3.0);
  Anim().StopEngine(10.0f);
  Advance(2.5);
  EXPECT_NEAR(Anim().spinHelicopterParticle->main.startColor.r, 0.75f, 0.02f);
}

// The rotate point's first step covers frame time x rate of the way: 5 while steering, 3 without.
TEST_F(AnimationTest, TheRotatePointFollowsFasterWhileSteering) {
  struct Case {
    const char* name;
    Vector2 input;
    Vector3 from;
    Vector3 to;
    float rate;
  };
  const Case cases[] = {
      {"full stick forward", {0, 1}, {0, 5, 0}, {0, 5, 5}, 5.0f},
      {"a push over 0.05 counts as steering", {0.06f, 0}, {0, 5, 0}, {0.3f, 5, 0}, 5.0f},
      {"a push of 0.05 does not", {0.05f, 0}, {0, 5, 5}, {0, 5, 0}, 3.0f},
      {"released", {0, 0}, {0, 5, 5}, {0, 5, 0}, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Anim().followTarget->SetPosition(c.from);
    Anim().RotateGfx(c.input);
    // Full stick moves z from 0 by 5 * 5 / 60, about 0.417; released, it moves from 5 to 4.75. The
    // goal lies 5 units out per unit of stick, so 0.06 aims at 0.3, while 0.05 is dropped and aims
    // at 0.
    const Vector3 expected = c.from + (c.to - c.from) * (c.rate / 60.0f);
    EXPECT_LT(Engine::Distance(Anim().followTarget->position(), expected), 1e-4f);
  }
}

TEST_F(AnimationTest, FullStickLeansTheBodyFortyFiveDegreesAndReleasedItRightsItself) {
  // Ten seconds, because the point covers only a share of the remaining way each frame. It settles
  // 5 out and 5 up from the body, which makes 45 degrees.
  for (int i = 0; i < 600; ++i) {
    Anim().RotateGfx({0, 1});
    Step();
  }
  EXPECT_NEAR(Lean(), 45.0f, 0.5f);
  EXPECT_GT((Anim().gfx->rotation() * Engine::Vec3::up).z, 0.6f) << "towards the steering direction";

  // With the camera turned 90 degrees, stick forward means +x instead of +z.
  TurnCamera(90.0f);
  for (int i = 0; i < 600; ++i) {
    Anim().RotateGfx({0, 1});
    Step();
  }
  EXPECT_GT((Anim().gfx->rotation() * Engine::Vec3::up).x, 0.6f) << "steering follows the camera";

  for (int i = 0; i < 600; ++i) {
    Anim().RotateGfx({0, 0});
    Step();
  }
  EXPECT_LT(Lean(), 0.5f);
  EXPECT_LT(Engine::Distance(Anim().followTarget->position(), Vector3(0, 5, 0)), 0.01f) << "back above the body";
}

TEST_F(AnimationTest, WhileTheHelicopterFliesTheBodyLeansWithTheStickByItself) {
  Stick({1, 0});
  Advance(1.0);
  EXPECT_LT(Lean(), 0.01f) << "not while parked";
  // The stick is still held from before; only this flag changes between the two checks.
  heli.controller->IsControlled = true;
  Advance(1.0);
  EXPECT_GT(Lean(), 5.0f);
}

}  // namespace
}  // namespace HelicopterTests
