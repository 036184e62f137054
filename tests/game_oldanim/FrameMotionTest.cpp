/*
 * Drives components that write a rotation, scale, position or UV rectangle as time passes, and
 * compares the result with the value worked out for that moment. An object is made inactive, given
 * its component and fields, then activated, so the component starts from the configured state.
 * Step and Advance then run the frames, and the outcome is read back from the transform or the
 * image. Tolerances leave room for about a frame of motion where the exact frame count matters.
 */
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "game/Helpers/LoopAnimations/BreathingAnimation.h"
#include "game/Helpers/LoopAnimations/FloatingAnimation.h"
#include "game/Helpers/LoopAnimations/LookToCamera.h"
#include "game/Helpers/LoopAnimations/LoopAngleRotateAnimation.h"
#include "game/Helpers/LoopAnimations/LoopRotateAnim.h"
#include "game/Helpers/LoopAnimations/RawImageScroller.h"
#include "OldAnimFixture.h"

namespace OldAnimTest {
namespace {

class FrameMotionTest : public OldAnimFixture {};

TEST_F(FrameMotionTest, SpinTurnsAboutItsLocalAxisWithGameTime) {
  auto object = Make("Spinner");
  // The 90 degree tilt makes the object's own y axis differ from the world's. Had the object
  // started upright, a spin about either axis would give the same result.
  object->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  auto spin = object->AddComponent<LoopRotateAnim>();
  spin->rotationAxis = {0.0f, 1.0f, 0.0f};
  object->SetActive(true);
  const Engine::Quaternion start = object->transform()->localRotation();
  Advance(1.0);
  // Multiplying by the inverse of the start on the left expresses the turn in the object's own
  // axes. At 50 degrees a second one frame of 1/60 s is 0.83 degrees, so the 1.5 tolerance allows
  // one frame of difference but not two.
  const Engine::Quaternion turned = glm::inverse(start) * object->transform()->localRotation();
  EXPECT_NEAR(glm::degrees(glm::angle(turned)), 50.0f, 1.5f);
  EXPECT_TRUE(Near(glm::axis(turned), {0.0f, 1.0f, 0.0f}));

  Engine::Time::SetTimeScale(0.0f);
  const Engine::Quaternion paused = object->transform()->localRotation();
  Advance(1.0);
  EXPECT_TRUE(SameRotation(object->transform()->localRotation(), paused));
  // Game time has to run again here, or the zero axis check below would pass simply because
  // nothing moves.
  Engine::Time::SetTimeScale(1.0f);

  // Normalising a zero-length axis divides by zero, and a NaN that reached the quaternion would
  // stay in every later product.
  spin->rotationAxis = Vector3(0.0f);
  Advance(0.5);
  const Engine::Quaternion q = object->transform()->localRotation();
  EXPECT_FALSE(std::isnan(q.w)) << "a zero axis leaves it alone";
}

TEST_F(FrameMotionTest, SteppedSpinTurnsThirtyDegreesTwentyTimesASecond) {
  auto object = Make("Ticker");
  auto spin = object->AddComponent<LoopAngleRotateAnimation>();
  spin->rotationAxis = {0.0f, 0.0f, 1.0f};
  object->SetActive(true);
  int steps = 0;
  Engine::Quaternion last = object->transform()->rotation();
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    const Engine::Quaternion now = object->transform()->rotation();
    // A 30 degree step gives |dot| = cos(15 degrees) = 0.966, well under SameRotation's 0.9999, so
    // no step is missed. Since last moves on just when a step is seen, the angle below spans one
    // step; 20 steps in 60 frames is one every 0.05 s.
    if (SameRotation(now, last)) continue;
    ++steps;
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(last) * now)), 30.0f, 0.1f);
    last = now;
  }
  EXPECT_EQ(steps, 20);
}

TEST_F(FrameMotionTest, ScrollerMovesTheUvRectangleWithoutWrapping) {
  auto object = Make("Scroller");
  auto image = object->AddComponent<Engine::UI::RawImage>();
  object->AddComponent<RawImageScroller>();
  object->SetActive(true);
  Advance(10.0);
  // The default speed works out at 0.1 a second, negative on x and positive on y. A wrapped offset
  // would read close to 0 after these ten seconds.
  EXPECT_NEAR(image->uvRect().x, -1.0f, 0.02f);
  EXPECT_NEAR(image->uvRect().y, 1.0f, 0.02f);
  EXPECT_FLOAT_EQ(image->uvRect().width, 1.0f);
}

TEST_F(FrameMotionTest, BreathingAndFloatingSwingAroundWhatTheyStartedWith) {
  auto breather = Make("Breath");
  breather->transform()->SetLocalScale(Vector3(2.0f));
  breather->AddComponent<BreathingAnimation>();
  auto floater = Make("Float");
  floater->transform()->SetLocalPosition({0.0f, 5.0f, 0.0f});
  floater->AddComponent<FloatingAnimation>();
  breather->SetActive(true);
  floater->SetActive(true);
  // The starting bounds lie beyond what either object can reach, so the first frame replaces them.
  // A breath of 4.19 s is 251.3 frames, so 252 frames take in both of its extremes as well as four
  // full one-second swings of the floater.
  float minScale = 10.0f, maxScale = 0.0f, minY = 100.0f, maxY = -100.0f;
  for (int frame = 0; frame < 252; ++frame) {  // one breath: 2 pi / 1.5 s
    Step();
    minScale = std::min(minScale, breather->transform()->localScale().x);
    maxScale = std::max(maxScale, breather->transform()->localScale().x);
    minY = std::min(minY, floater->transform()->localPosition().y);
    maxY = std::max(maxY, floater->transform()->localPosition().y);
  }
  EXPECT_NEAR(minScale, 1.95f, 1e-3f);
  EXPECT_NEAR(maxScale, 2.05f, 1e-3f);
  EXPECT_NEAR(minY, -5.0f, 0.05f);
  EXPECT_NEAR(maxY, 15.0f, 0.05f);
  // The height follows the engine clock, not a sum of frame steps: at t = 4.2 it is 5 + 10 *
  // sin(8.4 pi) = 14.51.
  const float t = Engine::Time::time();
  EXPECT_NEAR(floater->transform()->localPosition().y, 5.0f + 10.0f * std::sin(t * 2.0f * 3.1415927f), 1e-3f);
}

TEST_F(FrameMotionTest, BillboardCopiesTheMainCameraEveryFrameAcrossSwitches) {
  auto first = Engine::GameObject::Create("Camera A");
  first->SetTag("MainCamera");
  auto firstCamera = first->AddComponent<Engine::Camera>();
  first->transform()->SetEulerAngles({20.0f, 10.0f, 0.0f});
  auto object = Make("Board");
  object->AddComponent<LookToCamera>();
  object->SetActive(true);
  Step();
  EXPECT_TRUE(SameRotation(object->transform()->rotation(), first->transform()->rotation()));
  // Turning the camera after the first match separates copying in every frame from copying once.
  first->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
  Step();
  EXPECT_TRUE(SameRotation(object->transform()->rotation(), first->transform()->rotation()));

  auto second = Engine::GameObject::Create("Camera B");
  second->SetTag("MainCamera");
  second->AddComponent<Engine::Camera>();
  second->transform()->SetEulerAngles({45.0f, 0.0f, 0.0f});
  // Both objects keep the tag and stay active, so the enabled camera component is what decides
  // which one is the main camera. The board has to look it up again to follow the second.
  firstCamera->SetEnabled(false);
  Step();
  EXPECT_TRUE(SameRotation(object->transform()->rotation(), second->transform()->rotation()));
}

}  // namespace
}  // namespace OldAnimTest
