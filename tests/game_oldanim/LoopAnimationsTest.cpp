/*
 * Plays endless tween animations on scale, position, rotation, alpha and gradient angle, and
 * samples them at times picked from their durations and delays. Fields are set while the object is
 * inactive, since activation is what starts most of these loops. Each test then advances past a
 * turning point or into a delay, reads the value, and in most cases stops or disables the
 * animation to see which resting value comes back. Samples sit slightly after a turning point, so
 * a late first frame does not matter.
 */
#include <vector>

#include "engine/ui/Effects.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "game/Helpers/LoopAnimations/LoopFadeAnim.h"
#include "game/Helpers/LoopAnimations/LoopGradientAnim.h"
#include "game/Helpers/LoopAnimations/LoopMoveAnim.h"
#include "game/Helpers/LoopAnimations/LoopPunchAnim.h"
#include "game/Helpers/LoopAnimations/LoopScaleAnim.h"
#include "game/Helpers/LoopAnimations/LoopScaleChainAnim.h"
#include "OldAnimFixture.h"

namespace OldAnimTest {
namespace {

using Engine::Tweening::Ease;

class LoopAnimationsTest : public OldAnimFixture {};

TEST_F(LoopAnimationsTest, MoveSwingsUpAndBackAndDisablingSnapsToTheStart) {
  auto object = Make("Swing");
  object->transform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
  auto move = object->AddComponent<LoopMoveAnim>();
  move->duration = 1.0f;
  move->ease = Ease::Linear;
  object->SetActive(true);
  // The default offset is one unit up. At 1.02 s the linear swing has just turned at y = 1 and is
  // near 0.98, and at 2.02 s it has just left the start again, both inside the 0.05 tolerance. The
  // further 0.5 s leaves it midway, so the snap on disabling is visible.
  Advance(1.02);
  EXPECT_TRUE(Near(object->transform()->localPosition(), {2.0f, 1.0f, 0.0f}, 0.05f));
  Advance(1.0);
  EXPECT_TRUE(Near(object->transform()->localPosition(), {2.0f, 0.0f, 0.0f}, 0.05f));
  Advance(0.5);
  object->SetActive(false);
  EXPECT_TRUE(Near(object->transform()->localPosition(), {2.0f, 0.0f, 0.0f}));
}

TEST_F(LoopAnimationsTest, ScalePlayedTwiceKeepsItsFirstPulseAfterAStop) {
  auto object = Make("Pulse");
  auto pulse = object->AddComponent<LoopScaleAnim>();
  pulse->manualStart = true;
  pulse->targetScale = Vector3(2.0f);
  pulse->duration = 1.0f;
  object->SetActive(true);
  pulse->Play();
  Advance(0.3);
  // This second Play comes while the first one-second pulse is under way, so two tweens write the
  // same scale.
  pulse->Play();
  Advance(0.3);
  pulse->Stop();
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(1.0f)));
  // Stop puts the scale at 1 at once, so frames must pass before a tween that is still running can
  // show itself by moving it away again. Disabling the object afterwards does bring it to rest.
  Step(2);
  EXPECT_FALSE(Near(object->transform()->localScale(), Vector3(1.0f))) << "the first tween still runs";
  object->SetActive(false);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(1.0f)));
}

TEST_F(LoopAnimationsTest, ScaleWaitsItsDelayAndRestsAtTheAuthoredScale) {
  auto object = Make("Pulse");
  object->transform()->SetLocalScale(Vector3(3.0f));
  auto pulse = object->AddComponent<LoopScaleAnim>();
  pulse->delay = 0.5f;
  pulse->targetScale = Vector3(4.0f);
  pulse->duration = 1.0f;
  object->SetActive(true);
  // The first sample at 0.4 s falls inside the 0.5 s delay. The second at 0.8 s is 0.3 s into the
  // pulse from 3 towards 4.
  Advance(0.4);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(3.0f)));
  Advance(0.4);
  EXPECT_GT(object->transform()->localScale().x, 3.0f);
  object->SetActive(false);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(1.0f))) << "defaultScale, not the scale it had";
}

TEST_F(LoopAnimationsTest, ScaleChainGrowsInTurnAndShrinksInReverse) {
  std::vector<Engine::Ptr<Engine::GameObject>> dots;
  auto object = Make("Chain");
  auto chain = object->AddComponent<LoopScaleChainAnim>();
  for (const char* name : {"A", "B", "C"}) {
    dots.push_back(Engine::GameObject::Create(name));
    chain->targetTransforms.emplace_back(dots.back()->transform());
  }
  chain->scalePreset.scale = Vector3(2.0f);
  chain->scalePreset.duration = 0.2f;
  chain->scalePreset.easing = Ease::Linear;
  chain->scalePreset.loopCount = -1;
  chain->scalePreset.loopType = Engine::Tweening::LoopType::Yoyo;
  object->SetActive(true);
  auto scaleOf = [&](int i) { return dots[static_cast<size_t>(i)]->transform()->localScale().x; };
  // When each dot first reaches the pulse and when it first leaves it again.
  double reached[3] = {-1, -1, -1}, left[3] = {-1, -1, -1};
  // With 0.2 s a dot, if A is full at 0.2 s then B follows at 0.4 and C at 0.6. C starts back at
  // once, B leaves at 0.8 and A at 1.0, so 90 frames (1.5 s) hold the whole cycle.
  for (int frame = 1; frame <= 90; ++frame) {
    Step();
    for (int i = 0; i < 3; ++i) {
      const bool full = scaleOf(i) > 1.999f;
      if (full && reached[i] < 0) reached[i] = frame / 60.0;
      // Leaving counts after the dot has been full; before that, not being full is just its
      // starting state.
      if (!full && reached[i] >= 0 && left[i] < 0) left[i] = frame / 60.0;
    }
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(reached[i + 1] - reached[i], 0.2, 0.02) << "grown one after another";
    EXPECT_NEAR(left[i] - left[i + 1], 0.2, 0.02) << "shrunk in reverse order";
  }
  EXPECT_NEAR(left[2] - reached[2], 0.0, 0.02) << "the last grown shrinks at once";
  object->SetActive(false);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(scaleOf(i), 1.0f);
}

TEST_F(LoopAnimationsTest, PunchKindsStartAfterTheirOwnDelaysAndStopRestoresThePose) {
  auto object = Engine::UI::CreateUIObject("Badge", nullptr);
  // CreateUIObject stands in for Make here, so the object is switched off by hand before the
  // component and its presets are added.
  object->SetActive(false);
  auto punch = object->AddComponent<LoopPunchAnim>();
  punch->shakeTypes = LoopPunchAnim::ShakeType::All;
  auto setUp = [](DoShakePreset<Ease>& preset, float delay, Vector3 strength) {
    preset.strength = strength;
    preset.duration = 0.4f;
    preset.delay = delay;
    preset.vibrato = 5;
    preset.elasticity = 1.0f;
    preset.timeout = 0.1f;
  };
  setUp(punch->scaleAnimPreset, 0.0f, Vector3(0.5f));
  setUp(punch->rotationAnimPreset, 0.5f, {0.0f, 0.0f, 30.0f});
  setUp(punch->positionAnimPreset, 1.0f, {20.0f, 20.0f, 0.0f});
  object->SetActive(true);
  Engine::Transform* t = object->transform();
  auto moved = [&] {
    return std::vector<bool>{!Near(t->localScale(), Vector3(1.0f)), !SameRotation(t->localRotation(), Engine::Quat::identity),
                             !Near(t->localPosition(), Vector3(0.0f))};
  };
  // The samples at 0.3, 0.8 and 1.3 s each fall 0.3 s into the 0.4 s shake of the newest kind. At
  // 0.8 s the scale is off its rest value too, although its first shake ended at 0.4 s, which
  // shows that a kind repeats while the later ones join in.
  Advance(0.3);
  EXPECT_EQ(moved(), (std::vector<bool>{true, false, false}));
  Advance(0.5);
  EXPECT_EQ(moved(), (std::vector<bool>{true, true, false}));
  Advance(0.5);
  EXPECT_TRUE(moved()[2]);
  punch->StopAnimation();
  // No frame runs after the stop, so the pose has to be restored inside StopAnimation itself.
  EXPECT_EQ(moved(), (std::vector<bool>{false, false, false}));
}

TEST_F(LoopAnimationsTest, FadeReadsAPercentageAndPulsesTheAlpha) {
  auto object = Make("Glow");
  auto image = object->AddComponent<Engine::UI::Image>();
  auto fade = object->AddComponent<Helpers::LoopAnimations::LoopFadeAnim>();
  fade->targetAlpha = 30.0f;
  // Called by hand because the field was set from code: it turns 30 percent into 0.3, the scale
  // the image's alpha uses.
  fade->OnValidate();
  EXPECT_FLOAT_EQ(fade->targetAlpha, 0.3f);
  fade->duration = 0.5f;
  object->SetActive(true);
  // One leg lasts 0.5 s, so 0.52 s is just past the low point of 0.3 and 1.02 s just past the
  // return to 1.
  Advance(0.52);
  EXPECT_NEAR(image->color().a, 0.3f, 0.02f);
  Advance(0.5);
  EXPECT_NEAR(image->color().a, 1.0f, 0.02f);
}

TEST_F(LoopAnimationsTest, GradientDisabledDuringItsDelayPlaysNothingAndResetsTheAngle) {
  auto object = Make("Shine");
  auto gradient = object->AddComponent<Engine::UI::UIGradient>();
  gradient->rotation = 10.0f;
  auto swing = object->AddComponent<LoopGradientAnim>();
  swing->targetValue = 90.0f;
  swing->duration = 1.0f;
  swing->delay = 0.5f;
  object->SetActive(true);
  Advance(0.3);
  // A value changed during the delay tells the two possible resets apart: disabling gives back 10,
  // the angle from before activation, and not 45. The extra second then runs past the end of the
  // delay at 0.5 s, where a start left pending would move the angle.
  gradient->rotation = 45.0f;
  object->SetActive(false);
  EXPECT_FLOAT_EQ(gradient->rotation, 10.0f);
  Advance(1.0);
  EXPECT_FLOAT_EQ(gradient->rotation, 10.0f);

  // The same component must still play after the cancelled start. The sample at 1.05 s is close to
  // the end of the first one-second leg.
  swing->delay = 0.0f;
  object->SetActive(true);
  Advance(1.05);
  EXPECT_NEAR(gradient->rotation, 90.0f, 2.0f);
}

}  // namespace
}  // namespace OldAnimTest
