/*
 * Tests animations started by a call or a pointer event instead of by enabling the object. Each
 * test triggers one movement, advances past its end, and then triggers the opposite one, either
 * from rest or while the first is still pending or running. Counters on the start and complete
 * events show which movements really finished. The return movements end at a pose the component
 * stored earlier, so the starting transform is set before the component can record it.
 */
#include "engine/ui/EventSystem.h"
#include "game/Helpers/TriggerAnimations/PressAnimationHelper.h"
#include "game/Helpers/TriggerAnimations/ShowHide.h"
#include "game/Helpers/TriggerAnimations/TriggerRotateAnimation.h"
#include "game/Helpers/TriggerAnimations/TriggerScaleAnimation.h"
#include "OldAnimFixture.h"

namespace OldAnimTest {
namespace {

class TriggerAnimationsTest : public OldAnimFixture {};

TEST_F(TriggerAnimationsTest, RotateAnnouncesAtOnceAndAReplacedMoveNeverEnds) {
  auto object = Make("Lid");
  auto lid = object->AddComponent<TriggerRotateAnimation>();
  lid->targetRotation = {0.0f, 0.0f, 90.0f};
  lid->rotateToTargetTime = 0.5f;
  lid->rotateToTargetDelay = 1.0f;
  lid->rotateToDefaultTime = 0.2f;
  int targetStarts = 0, targetEnds = 0, defaultEnds = 0;
  lid->onTargetRotateStart.Add([&] { ++targetStarts; });
  lid->onTargetRotateComplete.Add([&] { ++targetEnds; });
  lid->onDefaultRotateComplete.Add([&] { ++defaultEnds; });
  object->SetActive(true);

  lid->RotateToTargetValue();
  // The start event is raised inside the call, although the turn itself waits for its one-second
  // delay. The end is due at 1.0 + 0.5 = 1.5 s, between the samples at 1.4 and 1.6 s.
  EXPECT_EQ(targetStarts, 1);
  Advance(1.4);
  EXPECT_EQ(targetEnds, 0);
  Advance(0.2);
  EXPECT_EQ(targetEnds, 1);
  EXPECT_TRUE(SameRotation(object->transform()->localRotation(), Engine::Euler(0.0f, 0.0f, 90.0f)));

  lid->RotateToTargetValue();
  Advance(0.5);
  // Half a second in, the new target move is still waiting. The 2 s that follow would be enough
  // for it to finish, so an unchanged end count means it was dropped.
  lid->RotateToDefaultValue();
  Advance(2.0);
  EXPECT_EQ(targetEnds, 1) << "the move cancelled during its delay never ends";
  EXPECT_EQ(defaultEnds, 1);
  EXPECT_TRUE(SameRotation(object->transform()->localRotation(), Engine::Quat::identity));
}

TEST_F(TriggerAnimationsTest, ScaleGoesToItsTargetAndBackToTheScaleOfCreation) {
  auto target = Engine::GameObject::Create("Icon");
  target->transform()->SetLocalScale(Vector3(2.0f));
  auto object = Make("Trigger");
  auto scale = object->AddComponent<TriggerScaleAnimation>();
  // The component scales another object's transform. That object already has scale 2 here, which
  // is the default value recorded on activation and returned to at the end.
  scale->targetTransform = target->transform();
  scale->targetScale = Vector3(3.0f);
  scale->scaleToTargetTime = 0.2f;
  scale->scaleToDefaultTime = 0.2f;
  object->SetActive(true);
  int ends = 0;
  scale->onTargetScaleComplete.Add([&] { ++ends; });
  scale->ScaleToTargetValue();
  Advance(0.3);
  EXPECT_TRUE(Near(target->transform()->localScale(), Vector3(3.0f)));
  EXPECT_EQ(ends, 1);
  scale->ScaleToDefaultValue();
  Advance(0.3);
  EXPECT_TRUE(Near(target->transform()->localScale(), Vector3(2.0f)));
}

TEST_F(TriggerAnimationsTest, ShowHideStartsHiddenAndAShowDuringAHideEndsItFirst) {
  auto object = Engine::GameObject::Create("Popup");
  object->transform()->SetLocalScale(Vector3(1.5f));
  // Make is not used because the object has to be active: the component then runs its creation
  // step while being added, and hides the object there. The scale of 1.5 is set first so that it
  // is the one Show grows to.
  auto popup = object->AddComponent<ShowHide>();
  EXPECT_FALSE(object->activeSelf()) << "hidden as soon as it is made";

  popup->Show();
  EXPECT_TRUE(object->activeSelf());
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(0.0f)));
  Advance(0.5);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(1.5f)));

  popup->Hide();
  Advance(0.2);
  // The hide is still shrinking the object at this point. Show has to finish it before starting,
  // or its closing deactivation would switch the popup off later. Returning to 1.5 afterwards
  // shows that no half-shrunk scale was stored as the full size.
  popup->Show();
  EXPECT_TRUE(object->activeSelf());
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(0.0f))) << "the show starts from zero";
  Advance(0.5);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(1.5f)));

  popup->Hide();
  Advance(0.5);
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(TriggerAnimationsTest, PressSqueezesByARelativePresetAndOnlyAPressIsReleased) {
  auto object = Make("Button");
  auto press = object->AddComponent<PressAnimationHelper>();
  // As a relative value this is added to the current scale: 1 - 0.1 = 0.9 on x and y, with z left
  // at 1.
  press->pressScalePreset.scale = {-0.1f, -0.1f, 0.0f};
  press->pressScalePreset.isRelativeValue = true;
  press->pressScalePreset.duration = 0.1f;
  press->releaseScalePreset.duration = 0.1f;
  object->SetActive(true);
  Engine::UI::PointerEventData pointer;

  press->OnPointerDown(pointer);
  Advance(0.2);
  EXPECT_TRUE(Near(object->transform()->localScale(), {0.9f, 0.9f, 1.0f}));
  // Leaving the button while pressed counts as the release and clears the pressed state, so the
  // click and the drop that follow find nothing to release.
  press->OnPointerExit(pointer);
  Advance(0.2);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(1.0f)));
  press->OnPointerClick(pointer);  // back over it and let go: no press, so no release
  press->OnDrop(pointer);
  EXPECT_FALSE(press->isPressed);
  EXPECT_FALSE(press->releaseScaleTween.IsActive());

  // The scale is changed between presses to tell the stored rest scale of 1 from the current 2.
  // The release comes in the same frame as the press and still settles at 1.
  object->transform()->SetLocalScale(Vector3(2.0f));
  press->OnPointerDown(pointer);
  press->OnPointerClick(pointer);
  Advance(0.2);
  EXPECT_TRUE(Near(object->transform()->localScale(), Vector3(1.0f))) << "the first press's scale is kept";
}

}  // namespace
}  // namespace OldAnimTest
