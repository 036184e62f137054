/*
 * Checks the animation presets, the components built on them and the animated show and hide calls
 * by what they do to real objects. A test builds a tween from a preset or plays a component, moves
 * time on with Advance, then reads back transforms, alphas and callback counts. Checks placed
 * before an Advance are therefore about what happens synchronously, inside the call itself. One
 * fixture supplies object creation, and two derived from it add a fading panel and a text label
 * with its animator. Most durations come from preset defaults, so changing a default can break the
 * time steps chosen here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenCore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Features/SimpleAnimation/Core/AddAnimation.h"
#include "game/Features/SimpleAnimation/Demo/DemoUI.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationExtensions.h"
#include "game/Features/SimpleAnimation/Helpers/TMPAnimatorHolder.h"
#include "game/Features/SimpleAnimation/Loop/LoopAnimations.h"
#include "game/Features/SimpleAnimation/OnDisable/OnDisableAnimations.h"
#include "game/Features/SimpleAnimation/OnEnable/OnEnableAnimations.h"
#include "game/Features/SimpleAnimation/Presets/LoopGradientPreset.h"
#include "game/Features/SimpleAnimation/Presets/LoopPresets.h"
#include "game/Features/SimpleAnimation/Presets/TextPresets.h"
#include "test_support/WorldFixture.h"

namespace {

namespace SA = Features::SimpleAnimation;
using Engine::Vector3;
using SA::Core::AddAnimation;
using SA::Helpers::AnimateType;
using SA::Helpers::SetStartValuesType;
using SA::Helpers::SimpleAnimationExtensions;
using SA::Presets::MovePreset;

// One step at 60 per second, added where a test has to be clearly past a moment in time rather
// than exactly on it.
constexpr float kFrame = 1.0f / 60.0f;

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected) {
  // Compares the length of the difference, not each axis, so small errors on several axes add up.
  // Tests use this for values a tween has computed and plain equality for values that were only
  // assigned or left untouched.
  if (Engine::Magnitude(actual - expected) < 1e-4f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

class SimpleAnimationPresetsTest : public TestSupport::WorldTest {
 protected:
  // The false keeps the child's local values when it is attached, so a new child sits at its
  // parent's place. AWorldMoveSavesTheWorldPositionOnItsFirstPlay depends on this: its child
  // starts at world x = 10 because the parent is there.
  Engine::Ptr<Engine::GameObject> Make(const char* name, Engine::GameObject* parent = nullptr) {
    auto object = Engine::GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    return object;
  }
  Engine::Ptr<Engine::GameObject> MakeUI(const char* name, Engine::GameObject* parent = nullptr) {
    return Engine::UI::CreateUIObject(name, parent ? parent->transform() : nullptr);
  }
  static SA::Helpers::ChangableCurve Linear() { return SA::Helpers::ChangableCurve(Engine::Tweening::Ease::Linear); }
};

// ---- One-shot presets

TEST_F(SimpleAnimationPresetsTest, AMoveEndsAtItsTargetAndResetsAfterItsCallbackWhenAsked) {
  // With rest at (1, 2, 3) and offset (5, 0, 0), a ToValue move ends at (6, 2, 3), or back at rest
  // if it resets. A FromValue move ends at rest. The zero offset covers a move that goes nowhere
  // but must still complete and call back.
  struct Case {
    AnimateType direction;
    Vector3 offset;
    bool reset;
    Vector3 end;
  };
  const Vector3 rest(1.0f, 2.0f, 3.0f);
  const std::vector<Case> cases = {
      {AnimateType::ToValue, Vector3(0.0f), true, rest},
      {AnimateType::ToValue, Vector3(5.0f, 0.0f, 0.0f), false, Vector3(6.0f, 2.0f, 3.0f)},
      {AnimateType::ToValue, Vector3(5.0f, 0.0f, 0.0f), true, rest},
      {AnimateType::FromValue, Vector3(5.0f, 0.0f, 0.0f), false, rest},
  };
  for (const auto& c : cases) {
    auto object = Make("Mover");
    object->transform()->SetLocalPosition(rest);
    MovePreset preset;
    preset.moveTargetType = c.direction;
    preset.offset = c.offset;
    preset.isResetValuesOnCompleted = c.reset;
    // Matches neither rest nor any target in the table, so a callback that did not run cannot pass
    // for a correct position.
    Vector3 atCallback(-1.0f);
    int calls = 0;
    auto tween = preset.CreateTween(*object->transform(), preset.GetDefaultPosition(*object->transform()), [&] {
      ++calls;
      atCallback = object->transform()->localPosition();
    });
    // Holds for FromValue too: its jump to the offset position must wait until the tween plays.
    EXPECT_EQ(object->transform()->localPosition(), rest) << "built paused, no side effect";
    tween.Play();
    Advance(0.5);
    EXPECT_EQ(calls, 1);
    // Fixes the order of completion and reset. In the third case the callback still sees (6, 2,
    // 3), and the object is back at (1, 2, 3) afterwards; resetting first would hand the callback
    // the rest position.
    EXPECT_TRUE(Near(atCallback, c.direction == AnimateType::ToValue ? rest + c.offset : rest));
    EXPECT_TRUE(Near(object->transform()->localPosition(), c.end));
  }
}

// The transform goes in as transform() returns it, without the cast to RectTransform that the next
// test makes. The preset then has no anchored position to animate, and because the callback is
// tied to that move, it is lost along with it. Code that waits for the callback would wait forever
// here.
TEST_F(SimpleAnimationPresetsTest, AnAnchoredMoveBuiltOnAPlainTransformHoldsOnlyItsStartStep) {
  auto object = MakeUI("Anchored");
  MovePreset preset;
  preset.moveType = MovePreset::MoveType::Anchored;
  preset.offset = Vector3(10.0f, 0.0f, 0.0f);
  int calls = 0;
  auto tween = preset.CreateTween(*object->transform(), Vector3(0.0f), [&] { ++calls; });
  tween.Play();
  Advance(0.1);
  EXPECT_FALSE(tween.IsActive()) << "ended at once";
  EXPECT_EQ(calls, 0) << "the completion step belongs to the missing move";
}

TEST_F(SimpleAnimationPresetsTest, AMoveOnARectInLocalSpaceMovesItsTransform) {
  auto object = MakeUI("Rect");
  // CreateTween also takes the rect type, and this cast selects it. The move type stays at its
  // default, so the result is read from localPosition and not from the anchored position.
  auto* rect = dynamic_cast<Engine::UI::RectTransform*>(object->transform());
  MovePreset preset;
  preset.moveTargetType = AnimateType::ToValue;
  preset.offset = Vector3(0.0f, 4.0f, 0.0f);
  preset.isResetValuesOnCompleted = false;
  int calls = 0;
  auto tween = preset.CreateTween(*rect, preset.GetDefaultPosition(*rect), [&] { ++calls; });
  tween.Play();
  Advance(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Near(rect->localPosition(), Vector3(0.0f, 4.0f, 0.0f)));
}

// Unlike a move, which leaves the object alone until it plays, a scale writes its start value
// inside CreateTween. Building one ahead of time is therefore visible: the object is already at
// 0.5 before Play.
TEST_F(SimpleAnimationPresetsTest, BuildingAScaleSetsTheStartScaleAtOnce) {
  auto object = Make("Scaled");
  SA::Presets::ScalePreset preset;
  preset.startScale = Vector3(0.5f);
  preset.targetScale = Vector3(2.0f);
  auto tween = preset.CreateTween(*object->transform(), nullptr);
  EXPECT_EQ(object->transform()->localScale(), Vector3(0.5f));
  tween.Play();
  Advance(0.5);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(2.0f)));
}

// Neither preset has a kind switched on by default, so both tweens are empty. They must still
// complete, or a caller chaining work on the callback would stall.
TEST_F(SimpleAnimationPresetsTest, PunchesAndShakesWithNoKindEnabledEndAtOnceAndCallBack) {
  auto object = Make("Still");
  SA::Presets::PunchPreset punch;
  SA::Presets::ShakePreset shake;
  int calls = 0;
  auto a = punch.CreateTween(*object->transform(), [&] { ++calls; });
  auto b = shake.CreateTween(*object->transform(), [&] { ++calls; });
  a.Play();
  b.Play();
  Advance(0.05);
  EXPECT_EQ(calls, 2);
}

TEST_F(SimpleAnimationPresetsTest, APunchWaitsForEachKindsDelayAndReturnsToRest) {
  auto object = Make("Punched");
  SA::Presets::PunchPreset punch;
  punch.isPunchScaleEnabled = true;
  punch.punchScaleSettings.delay = SA::Helpers::ChangableFloat(0.2f);
  int calls = 0;
  auto tween = punch.CreateTween(*object->transform(), [&] { ++calls; });
  tween.Play();
  Advance(0.15);
  EXPECT_EQ(object->transform()->localScale(), Vector3(1.0f)) << "still in its delay";
  Advance(0.1);
  EXPECT_NE(object->transform()->localScale(), Vector3(1.0f));
  Advance(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(1.0f)));
}

// With a 0.1 s delay, the checks fall at 0.05 s (waiting), 0.15 s (fading) and 0.55 s (done). The
// two flags change at different moments, raycasts at the start of the fade and interactable at its
// end, so both begin as false to make each change visible.
TEST_F(SimpleAnimationPresetsTest, ACanvasGroupFadeBlocksRaycastsWhenItStartsAndIsInteractableAtItsEnd) {
  auto object = MakeUI("Group");
  auto group = object->AddComponent<Engine::UI::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  SA::Presets::FadePreset preset;
  preset.targetAlpha = 0.0f;
  preset.delayTime = SA::Helpers::ChangableFloat(0.1f);
  auto tween = preset.CreateTween(*group, nullptr);
  tween.Play();
  Advance(0.05);
  EXPECT_FALSE(group->blocksRaycasts());
  Advance(0.1);
  EXPECT_TRUE(group->blocksRaycasts());
  EXPECT_FALSE(group->interactable());
  Advance(0.4);
  EXPECT_TRUE(group->interactable()) << "whichever way it fades";
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

// ---- Looping presets

TEST_F(SimpleAnimationPresetsTest, LoopPresetsStoreTheLargestCountForANegativeOneAndKeepTheirDelay) {
  auto object = Make("Looped");
  SA::Presets::LoopScalePreset scale;
  scale.delayTime = SA::Helpers::ChangableFloat(0.25f);
  // CreateTween writes to the preset itself, replacing a negative loopCount with INT_MAX. Only the
  // preset's fields are of interest here, so the tween is killed unplayed.
  scale.CreateTween(*object->transform(), nullptr).Kill();
  EXPECT_EQ(scale.loopCount, INT_MAX);
  EXPECT_FLOAT_EQ(static_cast<float>(scale.delayTime), 0.25f) << "put back after the inner build";

  SA::Presets::LoopPunchPreset punch;
  punch.loopCount = 3;
  punch.CreateTween(*object->transform(), nullptr).Kill();
  EXPECT_EQ(punch.loopCount, 3);

  auto gradientObject = MakeUI("Gradient");
  auto gradient = gradientObject->AddComponent<Engine::UI::UIGradient>();
  SA::Presets::LoopGradientPreset gradientPreset;
  gradientPreset.CreateTween(*gradient, nullptr).Kill();
  // The gradient preset differs from the scale one: its negative count is left in the field as it
  // was.
  EXPECT_EQ(gradientPreset.loopCount, -1);
}

// The delays 0.1, 0.3 and 0.2 collapse into one delay of 0.3 for the whole loop, while a one-shot
// punch lets each kind wait for its own.
TEST_F(SimpleAnimationPresetsTest, ALoopPunchStartsAfterTheLargestKeptDelayEnabledOrNot) {
  auto object = Make("Punched");
  SA::Presets::LoopPunchPreset punch;
  punch.loopCount = 1;
  punch.punchScaleSettings.delay = SA::Helpers::ChangableFloat(0.1f);
  punch.isPunchRotationEnabled = true;
  punch.punchRotationSettings.delay = SA::Helpers::ChangableFloat(0.3f);
  punch.isPunchPositionEnabled = true;
  punch.punchPositionSettings.delay = SA::Helpers::ChangableFloat(0.2f);
  auto tween = punch.CreateTween(*object->transform(), nullptr);
  EXPECT_FLOAT_EQ(tween.Delay(), 0.3f);
  // The settings must come out of the build with their own delay intact, otherwise a second build
  // from the same preset would start at a different time.
  EXPECT_FLOAT_EQ(static_cast<float>(punch.punchRotationSettings.delay), 0.3f);
  tween.Kill();
}

// One pass is 0.1 s forward, 0.1 s back and 0.1 s of pause. At 0.22 s the first fade back has just
// ended, giving one call; three passes need about 0.9 s, so the second Advance covers the rest.
// The callback counts passes and does not mark the end of the whole tween.
TEST_F(SimpleAnimationPresetsTest, ALoopFadeCallsBackAtTheEndOfEveryFadeBack) {
  auto object = MakeUI("Blink");
  auto group = object->AddComponent<Engine::UI::CanvasGroup>();
  SA::Presets::LoopFadePreset preset;
  preset.startAlpha = 1.0f;
  preset.targetAlpha = 0.0f;
  preset.animationTime = SA::Helpers::ChangableFloat(0.1f);
  preset.delayBetweenLoop = SA::Helpers::ChangableFloat(0.1f);
  preset.loopCount = 3;
  int calls = 0;
  auto tween = preset.CreateTween(*group, [&] { ++calls; });
  tween.Play();
  Advance(0.22);
  EXPECT_EQ(calls, 1) << "forward, back: the first pass's fade back has ended";
  Advance(2.0);
  EXPECT_EQ(calls, 3) << "once per pass";
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "faded back to its start alpha";
}

TEST_F(SimpleAnimationPresetsTest, GradientLoopsAnimateOnlyWhatTheirSettingsSwitchOn) {
  auto object = MakeUI("Gradient");
  auto gradient = object->AddComponent<Engine::UI::UIGradient>();

  SA::Presets::LoopGradientPreset horizontal;
  // With the offset switched off, the horizontal direction has nothing left to animate, so one
  // pass is just the 0.5 s pause between loops. Duration(false) leaves the loops out, which
  // matters because the default count is negative.
  horizontal.verticalHorizontalSettings.animateOffset = SA::Helpers::Toggle(false);
  horizontal.delayBetweenLoop = SA::Helpers::ChangableFloat(0.5f);
  auto onlyInterval = horizontal.CreateTween(*gradient, nullptr);
  EXPECT_FLOAT_EQ(onlyInterval.Duration(false), 0.5f);
  onlyInterval.Kill();

  // A recognisable y value. The tween drives only x but assigns the whole vector, so y must be
  // read from the gradient and written back; a default in its place would show up as something
  // other than 0.7.
  gradient->offset2 = Engine::Vector2(0.0f, 0.7f);
  SA::Presets::LoopGradientPreset diagonal;
  diagonal.direction = Engine::UI::UIGradient::Direction::Diagonal;
  diagonal.loopCount = 1;
  diagonal.diagonalSettings.animateRotation = SA::Helpers::Toggle(false);
  diagonal.diagonalSettings.animateHorizontalOffset = SA::Helpers::Toggle(true);
  diagonal.animationCurve = Linear();
  auto tween = diagonal.CreateTween(*gradient, nullptr);
  tween.Play();
  Advance(0.5);
  EXPECT_FLOAT_EQ(gradient->offset2.x, 1.0f);
  EXPECT_FLOAT_EQ(gradient->offset2.y, 0.7f) << "the vertical part is rewritten as it was read";
}

// ---- Components

TEST_F(SimpleAnimationPresetsTest, AnOnEnableFadeRestartsFromItsStartAlphaOnEveryPlay) {
  auto object = MakeUI("Faded");
  auto fade = AddAnimation<SA::OnEnableAnimations::OnEnableCanvasGroupFadeAnimation>(*object);
  // No CanvasGroup is added by hand in this test, so the lookup has to come after AddAnimation.
  auto group = object->GetComponent<Engine::UI::CanvasGroup>();
  fade->PlayAnimation(nullptr);
  // Checked without an Advance: playing puts the start alpha in place immediately, so no frame
  // shows the old one. The second play, from a group at alpha 1, shows that the start comes from
  // the settings and not from the current alpha.
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  Advance(0.5);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  fade->PlayAnimation(nullptr);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(SimpleAnimationPresetsTest, DisablingAFadeInItsMiddleLeavesTheTargetAlpha) {
  auto object = MakeUI("Faded");
  auto fade = AddAnimation<SA::OnDisableAnimations::OnDisableCanvasGroupFadeAnimation>(*object);
  auto group = object->GetComponent<Engine::UI::CanvasGroup>();
  int calls = 0;
  fade->PlayAnimation([&] { ++calls; });
  Advance(0.1);
  // Called directly, with the object left active, to test the component's own handling. The fade
  // is cut at 0.1 s and must jump to its target, so the group is not left half transparent.
  fade->OnDisabled();
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  // Gives a callback that was merely postponed the time to fire, so the zero count means it was
  // dropped.
  Advance(0.5);
  EXPECT_EQ(calls, 0) << "finished without its completion step";
}

TEST_F(SimpleAnimationPresetsTest, DisablingAnAnchoredMoveLeavesItAtItsTargetWithoutTheCallback) {
  auto object = MakeUI("Slider");
  auto* rect = dynamic_cast<Engine::UI::RectTransform*>(object->transform());
  auto move = AddAnimation<SA::OnEnableAnimations::OnEnableMoveAnimation>(*object);
  move->settings.moveType = MovePreset::MoveType::Anchored;
  move->settings.moveTargetType = AnimateType::ToValue;
  move->settings.offset = Vector3(100.0f, 0.0f, 0.0f);
  int calls = 0;
  move->PlayAnimation([&] { ++calls; });
  Advance(0.1);
  move->OnDisabled();
  EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(100.0f, 0.0f));
  EXPECT_EQ(calls, 0);
  // Ending the move does not release its tween, so IsActive here does not mean that something is
  // still moving.
  EXPECT_TRUE(move->animationTween.IsActive()) << "the on-enable move keeps its ended tween";
}

// The child's local position is zero while its world position is (10, 0, 0), which tells the two
// spaces apart. The saved default must be the world one. The move then starts from default plus
// offset, (10, 1, 0), already within PlayAnimation.
TEST_F(SimpleAnimationPresetsTest, AWorldMoveSavesTheWorldPositionOnItsFirstPlay) {
  auto parent = Make("Parent");
  parent->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
  auto object = Make("Mover", parent.get());
  auto move = AddAnimation<SA::OnDisableAnimations::OnDisableMoveAnimation>(*object);
  move->settings.moveType = MovePreset::MoveType::World;
  move->settings.offset = Vector3(0.0f, 1.0f, 0.0f);
  move->PlayAnimation(nullptr);
  EXPECT_TRUE(Near(move->defaultPosition, Vector3(10.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(Near(object->transform()->position(), Vector3(10.0f, 1.0f, 0.0f))) << "from rest + offset";
  Advance(0.5);
  EXPECT_TRUE(Near(object->transform()->position(), Vector3(10.0f, 0.0f, 0.0f)));
  // Moves the object away between plays. The default position is not taken again, so a replay
  // still aims at the first resting place, x = 10, and not at x = 50.
  object->transform()->SetPosition(Vector3(50.0f, 0.0f, 0.0f));
  move->PlayAnimation(nullptr);
  EXPECT_EQ(move->defaultPosition, Vector3(10.0f, 0.0f, 0.0f)) << "saved once";
}

TEST_F(SimpleAnimationPresetsTest, AnOnDisableRotationReportsItsEnd) {
  auto object = Make("Turner");
  auto rotate = AddAnimation<SA::OnDisableAnimations::OnDisableRotateAnimation>(*object);
  rotate->settings.offset = Vector3(0.0f, 90.0f, 0.0f);
  int calls = 0;
  rotate->PlayAnimation([&] { ++calls; });
  Advance(0.5);
  EXPECT_EQ(calls, 1);
  // Euler angles may report the same resting pose as 0 or as 360 degrees; the cosine is 1 for
  // both. The factor turns degrees into radians, and the tolerance lets through a little under one
  // degree.
  EXPECT_NEAR(std::cos(rotate->transform()->eulerAngles().y * 0.017453292f), 1.0f, 1e-4f) << "back at rest";
}

// The component accepts a callback but does not call it, even with a finite count of 2 whose tween
// has run out. This differs from LoopFadePreset, which reports every pass.
TEST_F(SimpleAnimationPresetsTest, ALoopMoveNeverCallsBack) {
  auto object = Make("Bouncer");
  auto move = AddAnimation<SA::LoopAnimations::LoopMoveAnimation>(*object);
  move->settings.loopCount = 2;
  move->settings.offset = Vector3(0.0f, 1.0f, 0.0f);
  int calls = 0;
  move->PlayAnimation([&] { ++calls; });
  Advance(1.0);
  EXPECT_FALSE(move->animationTween.IsActive());
  EXPECT_EQ(calls, 0);
}

// A plain object has no graphic to fade. The component logs an error and calls back within
// PlayAnimation itself, so a group waiting for all its members still gets to its end.
TEST_F(SimpleAnimationPresetsTest, MembersMissingTheirTargetSayItAndReportTheirEnd) {
  auto object = Make("Bare");
  auto fade = AddAnimation<SA::OnEnableAnimations::OnEnableFadeAnimation>(*object);
  int calls = 0;
  fade->PlayAnimation([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "needs a graphic"));
}

// ---- Showing and hiding

class ShowHideTest : public SimpleAnimationPresetsTest {
 protected:
  // An inactive panel that fades in and out over 0.3 s.
  Engine::Ptr<Engine::GameObject> MakePanel(const char* name = "Panel") {
    auto panel = MakeUI(name);
    AddAnimation<SA::OnEnableAnimations::OnEnableCanvasGroupFadeAnimation>(*panel);
    AddAnimation<SA::OnDisableAnimations::OnDisableCanvasGroupFadeAnimation>(*panel);
    // Comes last so that the panel has been active with its animations on it.
    // ADescendantIsShownAgainOnlyOnceItHasBeenActive shows that an object that was never active is
    // not registered.
    panel->SetActive(false);
    return panel;
  }
};

TEST_F(ShowHideTest, AShowActivatesAndFadesInThenCallsBack) {
  auto panel = MakePanel();
  int shown = 0;
  SimpleAnimationExtensions::SetActiveWithAnimation(panel.get(), [&] { ++shown; });
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(shown, 0);
  Advance(0.4);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(panel->GetComponent<Engine::UI::CanvasGroup>()->alpha(), 1.0f);

  int hidden = 0;
  SimpleAnimationExtensions::SetInactiveWithAnimation(panel.get(), [&] {
    // Checked inside the callback, since afterwards the order of deactivation and callback could
    // no longer be told.
    EXPECT_FALSE(panel->activeSelf()) << "deactivated before the callback";
    ++hidden;
  });
  EXPECT_TRUE(panel->activeSelf());
  Advance(0.4);
  EXPECT_EQ(hidden, 1);
}

// The hide is interrupted 0.1 s into its 0.3 s. If it kept running alongside the show, it would
// still switch the panel off and call back, so the test waits a full second before it looks.
TEST_F(ShowHideTest, AShowDuringAHidePausesTheHideForGood) {
  auto panel = MakePanel();
  SimpleAnimationExtensions::SetActiveWithAnimation(panel.get());
  Advance(0.4);
  int hidden = 0, shown = 0;
  SimpleAnimationExtensions::SetInactiveWithAnimation(panel.get(), [&] { ++hidden; });
  Advance(0.1);
  SimpleAnimationExtensions::SetActiveWithAnimation(panel.get(), [&] { ++shown; });
  Advance(1.0);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(panel->activeSelf());
}

// The reverse of the previous case: the latest request wins, and the callback of the interrupted
// show is dropped rather than called early.
TEST_F(ShowHideTest, AHideDuringAShowSilencesTheShow) {
  auto panel = MakePanel();
  int shown = 0, hidden = 0;
  SimpleAnimationExtensions::SetActiveWithAnimation(panel.get(), [&] { ++shown; });
  Advance(0.1);
  SimpleAnimationExtensions::SetInactiveWithAnimation(panel.get(), [&] { ++hidden; });
  Advance(1.0);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ShowHideTest, LoopsStartWithTheFirstShowAndOnlyThroughTheCache) {
  auto panel = MakePanel();
  auto loop = AddAnimation<SA::LoopAnimations::LoopScaleAnimation>(*panel);
  loop->settings.startScale = Vector3(1.0f);
  loop->settings.targetScale = Vector3(1.2f);
  SimpleAnimationExtensions::SetActiveWithAnimation(panel.get());
  EXPECT_TRUE(loop->animationTween.IsPlaying()) << "started together with the on-enable group";
  SimpleAnimationExtensions::SetInactiveWithAnimation(panel.get());
  // A hide deals with the loop in two steps: it stops playing as soon as the hide begins but its
  // tween lives on, and the tween ends only once the panel is deactivated.
  EXPECT_FALSE(loop->animationTween.IsPlaying()) << "stopped by the hide";
  Advance(0.5);
  EXPECT_FALSE(loop->animationTween.IsActive()) << "finished when the panel went";

  // An object with a loop but no on-enable animation. The show still activates it, but logs an
  // error and leaves the loop unstarted, since loops are started along with the on-enable group.
  auto bare = MakeUI("NoOnEnable");
  auto lonely = AddAnimation<SA::LoopAnimations::LoopScaleAnimation>(*bare);
  bare->SetActive(false);
  SimpleAnimationExtensions::SetActiveWithAnimation(bare.get());
  EXPECT_TRUE(bare->activeSelf());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "To use SetActiveWithAnimation(), you need to have OnEnable_Helper on the object being enabled."));
  EXPECT_FALSE(lonely->animationTween.IsActive()) << "the loop helper never reaches the cache";
}

TEST_F(ShowHideTest, HidesWithoutAnimationsEndAtOnce) {
  auto empty = MakeUI("Empty");
  // The helper is present but has no animations to run, so the hide completes inside the call,
  // with no Advance needed.
  empty->AddComponent<SA::Helpers::SimpleAnimationOnDisableHelper>();
  int hidden = 0;
  SimpleAnimationExtensions::SetInactiveWithAnimation(empty.get(), [&] { ++hidden; });
  EXPECT_FALSE(empty->activeSelf());
  EXPECT_EQ(hidden, 1) << "an empty group ends synchronously";

  auto parent = MakeUI("Parent");
  auto child = MakeUI("Child", parent.get());
  AddAnimation<SA::OnDisableAnimations::OnDisableCanvasGroupFadeAnimation>(*child);
  // The parent has no helper of its own, and the one on its child does not count. The hide logs an
  // error, yet still deactivates the parent and calls back at once; the shared counter therefore
  // reaches 2.
  SimpleAnimationExtensions::SetInactiveWithAnimation(parent.get(), [&] { ++hidden; });
  EXPECT_FALSE(parent->activeSelf());
  EXPECT_EQ(hidden, 2);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "To use SetInactiveWithAnimation(), you need to have OnDisable_Helper on the object being disabled."));
}

TEST_F(ShowHideTest, ADescendantIsShownAgainOnlyOnceItHasBeenActive) {
  auto panel = MakePanel();
  auto child = MakeUI("Child", panel.get());
  SA::Core::AddAnimation<SA::OnEnableAnimations::OnEnableCanvasGroupFadeAnimation>(*child);
  child->SetActive(false);
  SimpleAnimationExtensions::SetActiveWithAnimation(panel.get());
  EXPECT_FALSE(child->activeSelf()) << "never active: not registered";

  // The panel is active by now, so this brief switch really enables the child, which is what
  // registers it. The next show of the panel then turns the child on although nobody asked for it
  // by name.
  child->SetActive(true);
  child->SetActive(false);
  SimpleAnimationExtensions::SetActiveWithAnimation(panel.get());
  EXPECT_TRUE(child->activeSelf()) << "registered now: activated by its parent's show";
}

TEST_F(ShowHideTest, EntriesOfDestroyedObjectsAreNeverUsed) {
  auto panel = MakePanel();
  SimpleAnimationExtensions::SetActiveWithAnimation(panel.get());
  // Serves only as a lookup key after the object is destroyed and must not be dereferenced then. A
  // leftover entry would be harmful because a later object can be given the same address.
  const Engine::GameObject* raw = panel.get();
  // Makes the later check meaningful: without an entry to begin with, its absence after the
  // destruction would prove nothing.
  ASSERT_TRUE(SimpleAnimationExtensions::cashedOnEnableHelpers().Contains(raw));
  Engine::Object::DestroyImmediate(panel.get());
  EXPECT_FALSE(SimpleAnimationExtensions::cashedOnEnableHelpers().Contains(raw));

  auto text = MakeUI("Label");
  auto component = text->AddComponent<Engine::UI::Text>();
  Engine::Object::DestroyImmediate(text.get());
  int calls = 0;
  // The component went with its object. The call does nothing, and the callback is not run either,
  // so callers cannot count on being told.
  SimpleAnimationExtensions::SetActiveWithAnimation(component.get(), [&] { ++calls; });
  EXPECT_EQ(calls, 0) << "a component that is gone is ignored";
}

TEST_F(ShowHideTest, TheDemoScreenSwapsItsButtonsAndShowsItsContentWithAnimation) {
  auto content = MakePanel("Content");
  auto enablePanel = MakePanel("Enable");
  auto disablePanel = MakePanel("Disable");
  auto enableButton = enablePanel->AddComponent<Engine::UI::Button>();
  auto disableButton = disablePanel->AddComponent<Engine::UI::Button>();
  auto screen = MakeUI("Demo");
  // Kept inactive while the fields are filled in, because the screen sets up its content and
  // buttons when it becomes active and needs them assigned by then.
  screen->SetActive(false);
  auto demo = screen->AddComponent<SA::Demo::DemoUI>();
  demo->content = content->GetComponent<Engine::UI::CanvasGroup>();
  demo->enableButton = enableButton;
  demo->disableButton = disableButton;
  screen->SetActive(true);
  EXPECT_FALSE(content->activeSelf());
  EXPECT_TRUE(enablePanel->activeSelf());
  EXPECT_FALSE(disablePanel->activeSelf());

  // The swap overlaps: the disable button is active at once while the enable button fades out for
  // 0.3 s, so for that time both are active.
  enableButton->Press();
  EXPECT_TRUE(content->activeSelf());
  EXPECT_TRUE(disablePanel->activeSelf());
  EXPECT_TRUE(enablePanel->activeSelf()) << "still fading out";
  Advance(0.4);
  EXPECT_FALSE(enablePanel->activeSelf());
  EXPECT_FLOAT_EQ(demo->content->alpha(), 1.0f);

  disableButton->Press();
  Advance(0.4);
  EXPECT_FALSE(content->activeSelf());
  EXPECT_TRUE(enablePanel->activeSelf());
  EXPECT_FALSE(disablePanel->activeSelf());
}

// ---- Per-character text

class TextAnimationTest : public SimpleAnimationPresetsTest {
 protected:
  // Replaces label and holder on each call, so a test can go through several texts. The text is
  // set before the animator is asked for. The returned reference belongs to the holder and is no
  // longer valid once the holder disposes of its animator, for instance when the label is
  // disabled.
  Engine::UI::TextAnimator& Animator(const char* text) {
    label = MakeUI("Label");
    label->AddComponent<Engine::UI::Text>()->SetText(text);
    holder = label->AddComponent<SA::Helpers::TMPAnimatorHolder>();
    return *holder->Animator();
  }
  // Start and end of every character tween, in character order: the sequence keeps its items by
  // start time, so they are put back in the order they were inserted.
  static std::vector<std::pair<double, double>> Spans(const Engine::Tweening::Tween& tween) {
    // An unchecked cast: the tween passed in must be a sequence, as those built by the text
    // presets are.
    auto* sequence = static_cast<Engine::Tweening::SequenceCore*>(tween.core().get());
    std::vector<Engine::Tweening::SequenceCore::Item> items;
    // Items without a tween are left out, so what remains is one item per character.
    for (const auto& item : sequence->items())
      if (item.tween) items.push_back(item);
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    std::vector<std::pair<double, double>> spans;
    for (const auto& item : items) spans.emplace_back(item.start, item.end);
    return spans;
  }
  Engine::Ptr<Engine::GameObject> label;
  Engine::Ptr<SA::Helpers::TMPAnimatorHolder> holder;
};

// Each character gets total / n, here 0.4 / 4 = 0.1 s. The percentage splits that into its own
// duration and the gap to the next start: 80 gives 0.08 and 0.02, so "abcd" starts at 0, 0.02,
// 0.04 and 0.06 and is over at 0.14 s, well before 0.4. At 100 all characters move together; at 0
// each one jumps, 0.1 s apart.
TEST_F(TextAnimationTest, CharactersShareTheTotalTimeByThePercentAndStagger) {
  struct Case {
    const char* text;
    float percent;
    bool reverse;
    double duration, step;
  };
  const std::vector<Case> cases = {
      {"abcd", 80.0f, false, 0.4 * 0.8 / 4, 0.4 * 0.2 / 4},
      {"abcd", 100.0f, false, 0.1, 0.0},
      {"abcd", 0.0f, false, 0.0, 0.1},
      {"abcd", 80.0f, true, 0.08, 0.02},
      {"a", 80.0f, false, 0.32, 0.08},
  };
  for (const auto& c : cases) {
    SA::Presets::TextFadePreset preset;
    preset.animationTime = SA::Helpers::ChangableFloat(0.4f);
    preset.animationTimeMovePercent = c.percent;
    preset.reverseCharOrder = c.reverse;
    auto& animator = Animator(c.text);
    auto tween = preset.CreateTween(animator, nullptr);
    const auto spans = Spans(tween);
    const int n = static_cast<int>(spans.size());
    // Stops here if the counts differ, since the loop below would pass without checking anything
    // on an empty list. Counting bytes works because the texts are plain ASCII.
    ASSERT_EQ(n, static_cast<int>(std::string(c.text).size()));
    for (int i = 0; i < n; ++i) {
      // In reverse order the last character leads. For "abcd", character 0 has k = 3 and starts at
      // 0.06, and character 3 starts at 0.
      const int k = c.reverse ? n - 1 - i : i;
      EXPECT_NEAR(spans[static_cast<size_t>(i)].first, c.step * k, 1e-5) << c.text << " " << c.percent << " char " << i;
      EXPECT_NEAR(spans[static_cast<size_t>(i)].second - spans[static_cast<size_t>(i)].first, c.duration, 1e-5);
    }
    tween.Kill();
  }
}

// No character tweens are made, but the completion step is still there, so an empty label does not
// hold up whoever waits for it.
TEST_F(TextAnimationTest, AnEmptyTextEndsAtOnceAndCallsBack) {
  SA::Presets::TextMovePreset preset;
  auto& animator = Animator("");
  int calls = 0;
  auto tween = preset.CreateTween(animator, [&] { ++calls; });
  EXPECT_TRUE(Spans(tween).empty());
  tween.Play();
  Advance(0.05);
  EXPECT_EQ(calls, 1);
}

TEST_F(TextAnimationTest, StartValuesWaitForTheDelayWhenAskedTo) {
  SA::Presets::TextFadePreset preset;
  // Far from the label's own alpha of 255, so it is easy to tell whether the start value has been
  // applied yet.
  preset.startAlpha = 0.0f;
  preset.targetAlpha = 1.0f;
  preset.setStartValues = SetStartValuesType::OnDelayEnd;
  preset.delayTime = SA::Helpers::ChangableFloat(0.2f);
  auto& animator = Animator("ab");
  auto tween = preset.CreateTween(animator, nullptr);
  tween.Play();
  Advance(0.1);
  EXPECT_EQ(animator.GetCharColor(0).a, 255) << "its current look during the delay";
  // The two 0.1 s steps only reach the 0.2 s delay; the extra frame gets past it. The fade may
  // have begun by then, so the check is for less than 255 and not for exactly 0.
  Advance(0.1 + kFrame);
  EXPECT_LT(animator.GetCharColor(1).a, 255) << "at its start value once the delay has passed";
  Advance(0.5);
  EXPECT_EQ(animator.GetCharColor(1).a, 255);
}

TEST_F(TextAnimationTest, AMoveStartsFromItsOffsetAndTheHolderGivesThePlainTextBackWhenDisabled) {
  auto& animator = Animator("abc");
  auto move = AddAnimation<SA::OnEnableAnimations::OnEnableTextMoveAnimation>(*label);
  move->settings.offset = Vector3(0.0f, 20.0f, 0.0f);
  move->PlayAnimation(nullptr);
  // Looks at the last character on purpose: its own tween starts later than the others, yet the
  // start offset is applied to it as soon as the move plays.
  EXPECT_EQ(animator.GetCharOffset(2), Vector3(0.0f, 20.0f, 0.0f));
  Advance(0.1);
  // From here on the animator reference must not be used, as the holder has disposed of what it
  // refers to. Asking the holder again creates a new one, with no offsets left over from the cut
  // move.
  label->SetActive(false);
  EXPECT_FALSE(holder->textAnimator) << "disposed of and forgotten";
  label->SetActive(true);
  EXPECT_EQ(holder->Animator()->GetCharOffset(2), Vector3(0.0f)) << "a new animator on a plain text";
}

TEST_F(TextAnimationTest, CharDataWalksTheCharactersCountedAtEachStep) {
  auto& animator = Animator("abc");
  int seen = 0;
  for (auto data : SimpleAnimationExtensions::GetCharData(&animator)) {
    EXPECT_EQ(data.index, seen);
    // The loop variable is a copy, but setting an offset through it reaches the animator, as the
    // check after the loop confirms.
    data.SetCharOffset(Vector3(1.0f));
    ++seen;
  }
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(animator.GetCharOffset(1), Vector3(1.0f));
  seen = 0;
  for (auto data : SimpleAnimationExtensions::GetCharData(&animator)) {
    // Shortens the text from three characters to two during the first step. The count is read
    // again at each step, so the walk visits 0 and 1 and does not go on to an index that no longer
    // exists.
    if (data.index == 0) label->GetComponent<Engine::UI::Text>()->SetText("ab");
    ++seen;
  }
  EXPECT_EQ(seen, 2) << "stops at the count of that moment";
}

}  // namespace
