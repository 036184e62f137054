/*
 * Drives the drag hint through its provider's static show and hide calls, and watches the hand
 * move along its points. A show makes the hint, registers it and fades it in; the hand's loop
 * starts once the fade is done. A hide stops the loop at once but keeps the hint until it has
 * faded out, then removes and unregisters it. The tests step the clock and compare the registered
 * count with the one taken before any hint existed.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/core/Template.h"
#include "engine/ui/Factory.h"
#include "game/Core/UI/Tutorial/DragToMoveTutorialUI.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"

namespace {

using Core::TaskSystem::DragToMoveTutorialUI;
using Core::UI::Providers::TutorialUIProvider;
using Engine::GameObject;
using Engine::Vector3;

// The hint with a hand and three points 10 units apart, moving at 10 units a second: one pass
// takes about two seconds.
class DragToMoveTutorialUITest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    tutorial.dragToMoveTutorialUIPrefab = Engine::UI::UITemplate("DragToMoveTutorialUI", [](GameObject& root) {
      auto hint = root.AddComponent<DragToMoveTutorialUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      hint->content = content->AddComponent<Engine::UI::CanvasGroup>();
      content->SetActive(false);
      hint->tutorialHand = Engine::UI::CreateUIObject("Hand", content->transform())->transform();
      for (float x : {0.0f, 10.0f, 20.0f}) {
        auto point = GameObject::Create("Point");
        point->transform()->SetParent(content->transform(), false);
        point->transform()->SetPosition(Vector3(x, 0.0f, 0.0f));
        hint->movePoints.push_back(point->transform());
      }
      hint->fadeTime = 0.5f;
    });
    tutorial.generalOrder = 2;
    tutorial.ManualAwake();
    registeredBefore = root->registeredUI.size();
  }
  // Null while no hint exists, so a test asserts it before reading HandX or the content.
  DragToMoveTutorialUI* Hint() const { return tutorial.spawnedDragToMoveTutorialUI.get(); }
  float HandX() const { return Hint()->tutorialHand->position().x; }

  TutorialUIProvider tutorial;
  size_t registeredBefore = 0;
};

TEST_F(DragToMoveTutorialUITest, TheHandStartsAfterTheFadeInAndLoopsUntilTheHide) {
  TutorialUIProvider::DragToMoveTutorialUI_Show();
  ASSERT_TRUE(Hint());
  // The hint's parent is named after the provider's generalOrder, 2 in this fixture.
  EXPECT_EQ(Core::UI::Providers::HandleOf(Hint())->parent()->gameObject()->name(), "--- 2 ---");
  EXPECT_TRUE(Hint()->content->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Hint()->content->alpha(), 0.0f);
  EXPECT_TRUE(Hint()->content->interactable());
  EXPECT_TRUE(Hint()->content->blocksRaycasts());
  EXPECT_FALSE(Hint()->IsHandLooping());

  // Just past the 0.5 s fade, so alpha is full and the loop has begun.
  Advance(0.55);
  EXPECT_FLOAT_EQ(Hint()->content->alpha(), 1.0f);
  ASSERT_TRUE(Hint()->IsHandLooping());
  // Restart loops: the hand goes out to the far point and comes back to the first one, again and again.
  float farthest = 0.0f;
  bool backNearStart = false;
  // At 60 frames a second this is 7 s, room for three passes of about 2 s. From frame 180 on, the
  // first pass is over, so an x below 2 means the hand has come back. The limits 18 and 2 leave
  // room for frames that miss the exact ends at 20 and 0.
  for (int frame = 0; frame < 60 * 7; ++frame) {
    Step();
    farthest = std::max(farthest, HandX());
    if (frame > 60 * 3 && HandX() < 2.0f) backNearStart = true;
  }
  EXPECT_GT(farthest, 18.0f);
  EXPECT_TRUE(backNearStart);
  EXPECT_TRUE(Hint()->IsHandLooping()) << "still looping after three passes";

  TutorialUIProvider::DragToMoveTutorialUI_Show();  // a second show keeps the one hint
  EXPECT_EQ(root->registeredUI.size(), registeredBefore + 1);

  Engine::Ptr<GameObject> hintObject(Hint()->gameObject());
  TutorialUIProvider::DragToMoveTutorialUI_Hide();
  EXPECT_FALSE(Hint()->IsHandLooping());
  // The fade-out takes 0.5 s: at 0.3 s the hint is still there, at 0.6 s both the provider's field
  // and the object are gone.
  Advance(0.3);
  EXPECT_TRUE(Hint()) << "kept while it fades out";
  Advance(0.3);
  EXPECT_FALSE(tutorial.spawnedDragToMoveTutorialUI);
  EXPECT_FALSE(hintObject);
  EXPECT_EQ(root->registeredUI.size(), registeredBefore);

  TutorialUIProvider::DragToMoveTutorialUI_Hide();  // nothing without a hint
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(DragToMoveTutorialUITest, StopHandLoopCompletesTheHandAndKeepsTheHintShown) {
  TutorialUIProvider::DragToMoveTutorialUI_Show();
  Advance(1.0);
  ASSERT_TRUE(Hint()->IsHandLooping());
  Hint()->StopHandLoop();
  EXPECT_FALSE(Hint()->IsHandLooping());
  // Read after the stop, because completing the movement may itself shift the hand; from here on
  // it must stay still.
  const float stoppedAt = HandX();
  Advance(1.0);
  EXPECT_FLOAT_EQ(HandX(), stoppedAt);
  EXPECT_TRUE(Hint()->content->gameObject()->activeSelf());
}

}  // namespace
