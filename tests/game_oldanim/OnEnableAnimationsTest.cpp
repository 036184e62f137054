/*
 * Checks animations that play once when their object is enabled: moves, fades, scale pops, turns,
 * shakes and delayed showing or hiding. Each test configures the component on an inactive object,
 * activates it and reads the state before any frame runs, because several of them put the object
 * into its starting pose during activation itself. Advance then carries the animation through its
 * delay and to its end. Disabling and enabling again shows which values the component stored the
 * first time and which pending work it drops.
 */
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/Helpers/OnEnableAnimations/OnEnableGroupFadeAnim.h"
#include "game/Helpers/OnEnableAnimations/OnEnableHideAfterDelayAnim.h"
#include "game/Helpers/OnEnableAnimations/OnEnableMoveAnim.h"
#include "game/Helpers/OnEnableAnimations/OnEnableRotateAnim.h"
#include "game/Helpers/OnEnableAnimations/OnEnableRotateToCameraAnim.h"
#include "game/Helpers/OnEnableAnimations/OnEnableScaleAnim.h"
#include "game/Helpers/OnEnableAnimations/OnEnableShakeAnim.h"
#include "game/Helpers/OnEnableAnimations/OnEnableShowAfterDelayAnim.h"
#include "OldAnimFixture.h"

namespace OldAnimTest {
namespace {

using Helpers::OnEnableAnimations::OnEnableGroupFadeAnim;
using Helpers::OnEnableAnimations::OnEnableScaleAnim;

class OnEnableAnimationsTest : public OldAnimFixture {
 protected:
  // A mover at rest at (0, 0, 0) with a one-second linear move and the given delay.
  Engine::Ptr<OnEnableMoveAnim> Mover(Engine::Ptr<Engine::GameObject>& object, float delay = 0.0f) {
    // The object goes back through the reference parameter and is still inactive, so a test can
    // change more fields before enabling it.
    object = Make("Mover");
    auto move = object->AddComponent<OnEnableMoveAnim>();
    move->duration = 1.0f;
    move->ease = Engine::Tweening::Ease::Linear;
    // Equal bounds turn the random range into one exact delay, which the timed checks rely on.
    move->randomDelay = {delay, delay};
    return move;
  }
};

TEST_F(OnEnableAnimationsTest, MoveToStartJumpsAwayOnlyFromRestAndComesBack) {
  struct Case {
    const char* name;
    Vector3 enabledAt;
    Vector3 firstFrame;
  };
  // At rest (the bound 0.05 included) it jumps to start + offset; further away it is left where it is.
  for (const Case& c : {Case{"at rest", {0.05f, 0.0f, 0.0f}, {0.05f, 1.0f, 0.0f}},
                        Case{"still away", {0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}}}) {
    SCOPED_TRACE(c.name);
    Engine::Ptr<Engine::GameObject> object;
    auto move = Mover(object, 0.2f);
    // The first enabling lets the component record (0, 0, 0) as its start. The position is set
    // after the disable, because disabling snaps the object back and would overwrite it.
    object->SetActive(true);
    object->SetActive(false);
    object->transform()->SetLocalPosition(c.enabledAt);
    object->SetActive(true);
    // In the first case x stays 0.05, so the offset (0, 1, 0) is added to where the object stands.
    // The move still ends at the recorded (0, 0, 0), as the last check of the loop shows.
    EXPECT_TRUE(Near(object->transform()->localPosition(), c.firstFrame));
    Advance(0.15);
    EXPECT_TRUE(Near(object->transform()->localPosition(), c.firstFrame)) << "the random delay is still running";
    // This brings the total to 1.35 s, past the 0.2 s delay plus the one-second move.
    Advance(1.2);
    EXPECT_TRUE(Near(object->transform()->localPosition(), Vector3(0.0f)));
  }
}

TEST_F(OnEnableAnimationsTest, MoveByOffsetAddsUpAndDisablingSnapsBack) {
  Engine::Ptr<Engine::GameObject> object;
  auto move = Mover(object);
  // Without the move to start, a play goes from the current position by the offset, so two plays
  // reach y = 1 and then y = 2. Disabling returns to the position recorded first, not to the one
  // before the last play.
  move->isMoveToStart = false;
  object->SetActive(true);
  Advance(1.1);
  EXPECT_TRUE(Near(object->transform()->localPosition(), {0.0f, 1.0f, 0.0f}));
  move->PlayAnimation();
  Advance(1.1);
  EXPECT_TRUE(Near(object->transform()->localPosition(), {0.0f, 2.0f, 0.0f}));
  object->SetActive(false);
  EXPECT_TRUE(Near(object->transform()->localPosition(), Vector3(0.0f)));
}

TEST_F(OnEnableAnimationsTest, MoveDrivenByHandStillResetsAndCallsBackOnce) {
  Engine::Ptr<Engine::GameObject> object;
  auto move = Mover(object);
  // This turns off the automatic play but not the recording of the start position, which the reset
  // at the end of the test needs.
  move->SetIsWork(false);
  object->SetActive(true);
  Advance(0.5);
  EXPECT_TRUE(Near(object->transform()->localPosition(), Vector3(0.0f))) << "enabling does not play";
  int calls = 0;
  move->PlayAnimation([&] { ++calls; });
  EXPECT_TRUE(Near(object->transform()->localPosition(), {0.0f, 1.0f, 0.0f})) << "put away first";
  // Half a second more than the move takes, so a second callback would have time to be counted.
  Advance(1.5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Near(object->transform()->localPosition(), Vector3(0.0f)));
  object->transform()->SetLocalPosition({3.0f, 0.0f, 0.0f});
  object->SetActive(false);
  EXPECT_TRUE(Near(object->transform()->localPosition(), Vector3(0.0f))) << "disabling still resets";
}

TEST_F(OnEnableAnimationsTest, MoveWithoutDelayStartsOnTheNextFrame) {
  Engine::Ptr<Engine::GameObject> object;
  Mover(object);
  object->SetActive(true);
  // Three frames are 0.05 s, enough for a one-second linear move from y = 1 to have visibly begun;
  // a whole move's wait would hide a late start.
  Step(3);
  EXPECT_LT(object->transform()->localPosition().y, 1.0f);
}

TEST_F(OnEnableAnimationsTest, GroupFadeResolvesMinusOneOnceAndFadesFromStartAlpha) {
  auto object = Make("Group");
  auto group = object->AddComponent<Engine::UI::CanvasGroup>();
  group->SetAlpha(0.8f);
  auto fade = object->AddComponent<OnEnableGroupFadeAnim>();
  fade->duration = 0.5f;
  // targetAlpha is left at its default of -1, which stands for the alpha the group has. It has to
  // be resolved to 0.8 before the fade sets the group to 0, or the fade would end where it begins.
  // The second round runs with 0.8 already stored.
  for (int enable = 0; enable < 2; ++enable) {
    object->SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    Advance(0.6);
    EXPECT_NEAR(group->alpha(), 0.8f, 1e-4f);
    object->SetActive(false);
  }
  EXPECT_FLOAT_EQ(fade->targetAlpha, 0.8f);
}

TEST_F(OnEnableAnimationsTest, GroupFadeNotInitialisedFadesTowardsMinusOne) {
  auto object = Make("Group");
  auto group = object->AddComponent<Engine::UI::CanvasGroup>();
  auto fade = object->AddComponent<OnEnableGroupFadeAnim>();
  // With manualInit set, nothing replaces the -1 in targetAlpha, so it is used as a plain number
  // to fade towards.
  fade->manualInit = true;
  fade->manualStart = true;
  fade->startAlpha = 1.0f;
  fade->duration = 1.0f;
  fade->curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  object->SetActive(true);
  bool done = false;
  fade->PlayAnimation([&] { done = true; });
  // The linear curve gives alpha = 1 - 2t: 0.5 at 0.25 s, 0 at 0.5 s and -0.2 at 0.6 s, which the
  // group holds at 0. The tween itself still runs its full second, so the callback is not due
  // before 1.0 s.
  Advance(0.25);
  EXPECT_NEAR(group->alpha(), 0.5f, 0.03f) << "halfway from 1 to -1 is reached at a quarter";
  Advance(0.35);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "the group holds its alpha at 0 past halfway";
  EXPECT_FALSE(done);
  Advance(0.5);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(fade->targetAlpha, -1.0f);
}

TEST_F(OnEnableAnimationsTest, ScalePopsFromZeroAndWaitsAtZeroDuringItsDelay) {
  auto object = Make("Pop");
  object->transform()->SetLocalScale(Vector3(2.0f));
  auto scale = object->AddComponent<OnEnableScaleAnim>();
  scale->duration = 0.3f;
  scale->useDelayBeforeAnimation = true;
  scale->delay = 0.5f;
  object->SetActive(true);
  // The scale is 0 through the 0.5 s delay and the pop ends at 0.8 s, so the samples at 0.4 and
  // 0.9 s lie on either side of it. The end value is the authored 2.
  Advance(0.4);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(0.0f)));
  Advance(0.5);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(2.0f)));
}

TEST_F(OnEnableAnimationsTest, ScaleDelayedCallOutlivesADisableButNotTheComponent) {
  auto object = Make("Pop");
  auto scale = object->AddComponent<OnEnableScaleAnim>();
  scale->duration = 0.2f;
  scale->useDelayBeforeAnimation = true;
  scale->delay = 0.5f;
  object->SetActive(true);
  // Disabled in the same frame it was enabled, the object is inactive when the delay ends at 0.5
  // s. The pop needs 0.2 s more, so one second covers it.
  object->SetActive(false);
  Advance(1.0);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(1.0f))) << "played on the inactive object";

  object->SetActive(true);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(0.0f)));
  Engine::Object::Destroy(scale.get());
  // Destruction takes effect as the frame runs, and the assertion makes sure the component is gone
  // while its delayed call is still due. The scale was left at 0, so a call that played anyway
  // would bring it back to 1.
  Step();
  ASSERT_FALSE(scale);
  Advance(1.0);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(0.0f))) << "nothing plays for a destroyed component";
}

TEST_F(OnEnableAnimationsTest, RotateToStartValueSnapsAndTurnsBack) {
  auto object = Make("Turn");
  object->transform()->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
  auto rotate = object->AddComponent<OnEnableRotateAnim>();
  rotate->rotation = {0.0f, 120.0f, 0.0f};
  // This reverses the direction: rotation becomes the angle to start from and the authored 30
  // degrees the angle to end at. The snap to 120 happens during activation, before any frame.
  rotate->rotateToStartValue = true;
  rotate->duration = 0.5f;
  object->SetActive(true);
  EXPECT_TRUE(SameRotation(object->transform()->localRotation(), Engine::Euler(0.0f, 120.0f, 0.0f)));
  Advance(0.6);
  EXPECT_TRUE(SameRotation(object->transform()->localRotation(), Engine::Euler(0.0f, 30.0f, 0.0f)));
}

TEST_F(OnEnableAnimationsTest, RotateToCameraTakesTheCameraAnglesOnce) {
  auto cameraObject = Engine::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Engine::Camera>();
  cameraObject->transform()->SetEulerAngles({30.0f, 40.0f, 0.0f});
  auto object = Make("Sign");
  object->AddComponent<OnEnableRotateToCameraAnim>();
  object->SetActive(true);
  // The pitch is taken over as it is and the yaw is turned by half a circle: 40 + 180 = 220.
  EXPECT_TRUE(SameRotation(object->transform()->rotation(), Engine::Euler(30.0f, 220.0f, 0.0f)));
  cameraObject->transform()->SetEulerAngles({0.0f, 0.0f, 0.0f});
  Step();
  EXPECT_TRUE(SameRotation(object->transform()->rotation(), Engine::Euler(30.0f, 220.0f, 0.0f))) << "no follow";
}

TEST_F(OnEnableAnimationsTest, ShakePunchesOnlyTheListedKindsAndSpringsBack) {
  auto object = Make("Shake");
  auto shake = object->AddComponent<OnEnableShakeAnim>();
  shake->scalePunch = Vector3(0.5f);
  shake->scalePunchTime = 0.5f;
  shake->positionPunch = {1.0f, 0.0f, 0.0f};
  shake->positionPunchTime = 0.5f;
  object->SetActive(true);
  // Both punches have a strength and a time set, so the empty list alone holds them back. At 0.1 s
  // a 0.5 s punch would be well under way.
  Advance(0.1);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(1.0f))) << "an empty list does nothing";
  EXPECT_TRUE(Near(object->transform()->localPosition(), Vector3(0.0f)));
  object->SetActive(false);

  // The position punch stays configured but unlisted, so an unmoved position shows that the list,
  // not the strength, selects what plays.
  shake->shakerTypes = {OnEnableShakeAnim::PunchType::Scale};
  EXPECT_TRUE(shake->HasScale());
  EXPECT_FALSE(shake->HasPosition());
  object->SetActive(true);
  Advance(0.05);
  EXPECT_FALSE(Near(object->transform()->localScale(), Vector3(1.0f)));
  EXPECT_TRUE(Near(object->transform()->localPosition(), Vector3(0.0f)));
  Advance(0.6);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(1.0f)));
}

TEST_F(OnEnableAnimationsTest, ShowAndHideAfterDelayKeepTheirFirstStateWhenDisabledEarly) {
  auto shownChild = Engine::GameObject::Create("Shown");
  auto hiddenChild = Engine::GameObject::Create("Hidden");
  auto object = Make("Lists");
  auto show = object->AddComponent<OnEnableShowAfterDelayAnim>();
  // The empty second entry checks that a list with an unset element is still worked through.
  show->objectsToShow = {Engine::Ptr<Engine::Transform>(shownChild->transform()), {}};
  show->delay = 0.5f;
  auto hide = object->AddComponent<OnEnableHideAfterDelayAnim>();
  hide->objectsToHide = {Engine::Ptr<Engine::Transform>(hiddenChild->transform())};
  hide->delay = 0.5f;
  // Each object begins in the state opposite to the one enabling gives it, so both checks after
  // the activation prove a change.
  hiddenChild->SetActive(false);

  object->SetActive(true);
  EXPECT_FALSE(shownChild->activeSelf());
  EXPECT_TRUE(hiddenChild->activeSelf());
  Advance(0.2);
  // Disabling at 0.2 s cancels the pending switch: the following second runs well past 0.5 s and
  // both objects keep the state they got on enabling.
  object->SetActive(false);
  Advance(1.0);
  EXPECT_FALSE(shownChild->activeSelf());
  EXPECT_TRUE(hiddenChild->activeSelf());

  // Enabling again starts a full new delay, so the switch comes 0.5 s from here and the 0.2 s
  // spent earlier does not count.
  object->SetActive(true);
  Advance(0.6);
  EXPECT_TRUE(shownChild->activeSelf());
  EXPECT_FALSE(hiddenChild->activeSelf());
}

}  // namespace
}  // namespace OldAnimTest
