/*
 * Drives two recipe machines, a workbench and a polisher, through one product each and measures
 * how far a spinning part turns while the machine works. A test builds the machine with
 * MakeMachine, drops one item into the input to start it, then hands an effect to
 * TurnOverThreeSecondsFrom as the signal that the spin has begun. After the measured three seconds
 * the product must still be missing; it appears once the closing movement is done, with the parts
 * back at rest.
 */
#include <gtest/gtest.h>

#include "JewelryFixture.h"
#include "engine/core/Time.h"
#include "game/Core/Locations/JS_Jewelry/JS_Jewelry_ProduceMachine.h"
#include "game/Core/Locations/JS_Jewelry/JS_Polish_ProduceMachine.h"

namespace JewelryTests {
namespace {

using Core::Locations::JS_Jewelry::JS_Jewelry_ProduceMachine;
using Core::Locations::JS_Jewelry::JS_Polish_ProduceMachine;

class WorkbenchPolisherTest : public JewelryTest {
 protected:
  // Steps until the effect starts, then measures the part's turn over the next three seconds.
  float TurnOverThreeSecondsFrom(const Engine::ParticleSystem& start, const Engine::Transform& part, Vector3 axis) {
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value; after a
    // timeout the measurement still runs.
    EXPECT_TRUE(RunUntil([&] { return start.isPlaying(); }, 2.0));
    TurnMeter meter(part, axis);
    const double from = Engine::Time::timeAsDouble();
    // The small slack keeps rounding in the summed frame times from adding one frame too many.
    // Sampling after each step matters because the meter can only follow turns of less than 180
    // degrees between samples.
    while (Engine::Time::timeAsDouble() - from < 3.0 - 1e-6) {
      Step();
      meter.Sample();
    }
    return meter.Degrees();
  }
};

TEST_F(WorkbenchPolisherTest, TheWorkbenchLampTurnsFourTimesInThreeSecondsThenEverythingSwingsBack) {
  auto vfx = Effect("vfx");
  auto m = MakeMachine<JS_Jewelry_ProduceMachine>("bench", blank, ring, 1, 1, 1, [&](JS_Jewelry_ProduceMachine& b) {
    b.mechHand = Part("hand");
    b.lamp = Part("lamp");
    b.glass = Part("glass");
    b.processVFX = vfx;
    b.mechRotation = {Vector3(0.0f, 45.0f, 0.0f), 0.2f, {}};
    b.glassRotation = {Vector3(30.0f, 0.0f, 0.0f), 0.2f, {}};
    b.lampStartRotation = {Vector3(0.0f, 0.0f, 20.0f), 0.2f, {}};
  });
  TestSupport::DropItem(*m.input, blank);
  ASSERT_TRUE(m->isBusy);
  // Four turns are 1440 degrees, negative for the direction about z. At 480 degrees a second the
  // tolerance of 10 is about 0.02 s of turning.
  EXPECT_NEAR(TurnOverThreeSecondsFrom(*vfx, *m->lamp, Vector3(0.0f, 0.0f, 1.0f)), -4.0f * 360.0f, 10.0f);
  EXPECT_EQ(m.Products(ring), 0) << "the swing back is still to come";

  ASSERT_TRUE(RunUntil([&] { return m.Products(ring) == 1; }, 1.0));
  EXPECT_TRUE(m.input->IsEmpty());
  EXPECT_LT(Engine::Angle(m->lamp->localRotation(), Engine::Quat::identity), 0.1f);
  EXPECT_LT(Engine::Angle(m->glass->localRotation(), Engine::Quat::identity), 0.1f);
  EXPECT_LT(Engine::Angle(m->mechHand->localRotation(), Engine::Quat::identity), 0.1f);
}

TEST_F(WorkbenchPolisherTest, ThePolisherDiscTurnsFiveTimesInThreeSecondsWhileTheBodyPulses) {
  auto spin = Effect("spin");
  auto sparks = Effect("sparks");
  // Input and output are the same kind here, so the product is told apart by the holder it lies
  // in, which is what Products reads.
  auto m = MakeMachine<JS_Polish_ProduceMachine>("polisher", ring, ring, 1, 1, 1, [&](JS_Polish_ProduceMachine& p) {
    p.body = Part("body");
    p.lever = Part("lever");
    p.circle = Part("circle");
    p.spinEffect = spin;
    p.sparksEffect = sparks;
    p.punchStrength = Vector3(0.1f);
    p.punchDuration = 0.1f;
    p.shakeScale = Vector3(0.05f);
    p.shakeDuration = 0.1f;
    p.leverRotationAngle = 40.0f;
    p.leverRotationDurationIn = 0.2f;
    p.leverRotationDurationOut = 0.2f;
  });
  TestSupport::DropItem(*m.input, ring);
  ASSERT_TRUE(m->isBusy);
  EXPECT_NEAR(m->lever->localEulerAngles().x, 0.0f, 1e-3f);
  // Five turns are 1800 degrees about x, or 600 a second.
  EXPECT_NEAR(TurnOverThreeSecondsFrom(*spin, *m->circle, Vector3(1.0f, 0.0f, 0.0f)), -5.0f * 360.0f, 10.0f);
  EXPECT_EQ(m.Products(ring), 0);

  ASSERT_TRUE(RunUntil([&] { return m.Products(ring) == 1; }, 1.0));
  EXPECT_EQ(m->body->localScale(), Vector3(1.0f)) << "the pulse is killed and the body reset";
  // Half a second would hold five pulses of 0.1 s, so one that was still alive would show in the
  // scale.
  Advance(0.5);
  EXPECT_EQ(m->body->localScale(), Vector3(1.0f));
  EXPECT_FALSE(sparks->isEmitting());
  EXPECT_TRUE(spin->isPlaying()) << "the spin effect is left to run";
  EXPECT_LT(Engine::Angle(m->lever->localRotation(), Engine::Quat::identity), 0.1f);
}

}  // namespace
}  // namespace JewelryTests
