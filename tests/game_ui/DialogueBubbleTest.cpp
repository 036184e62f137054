/*
 * Follows a speech bubble through typing its text, staying and shrinking away, on the test world's
 * clock. Show starts the text and a follower routine that keeps the bubble's content placed over
 * its target; the tests read the text, the content's active state and the routine's handle. The
 * target or the bubble may be destroyed midway, and a second Show may replace the first.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Factory.h"
#include "game/Core/UI/Tutorial/DialogueBubbleUI.h"
#include "test_support/WorldFixture.h"

namespace {

// A bubble over a person in front of the main camera.
class DialogueBubbleTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    person = Engine::GameObject::Create("Person");
    auto root = Engine::UI::CreateUIObject("DialogueBubbleUI");
    bubble = root->AddComponent<DialogueBubbleUI>();
    bubble->content = Engine::UI::CreateUIObject("Content", root->transform())->transform();
    bubble->dialogueText = Engine::UI::CreateUIObject("Text", bubble->content->transform())->AddComponent<Engine::UI::Text>();
  }
  bool Shown() const { return bubble->content->gameObject()->activeSelf(); }

  Engine::Ptr<Engine::GameObject> person;
  Engine::Ptr<DialogueBubbleUI> bubble;
};

TEST_F(DialogueBubbleTest, TypesItsTextStaysThenShrinksAway) {
  bubble->Show("Hello there!", person->transform());
  EXPECT_TRUE(Shown());
  Advance(0.5);
  const std::string half = bubble->dialogueText->text();
  EXPECT_FALSE(half.empty());
  EXPECT_LT(half.size(), std::string("Hello there!").size()) << "typed out over a second";
  Advance(0.6);
  EXPECT_EQ(bubble->dialogueText->text(), "Hello there!");
  // At 3.1 s the second of typing and the two seconds of staying are over, but the shrink is still
  // running, so the content remains active. By 3.7 s it must be hidden.
  Advance(2.0);
  EXPECT_TRUE(Shown()) << "shrinking after its two seconds";
  Advance(0.6);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(bubble->updateRoutine.IsRunning()) << "it stops following once hidden";
}

TEST_F(DialogueBubbleTest, ABubbleWhoseTargetIsDestroyedStaysWhereItWasAndHidesNormally) {
  person->transform()->SetPosition({1.0f, 0.0f, 0.0f});
  bubble->Show("Bye!", person->transform());
  // Two frames let the follower place the bubble over the person before the position is recorded.
  Step(2);
  const Engine::Vector3 placed = bubble->content->position();
  Engine::Object::Destroy(person.get());
  // The target is gone but the text must go on: 1.1 s in all completes the typing, and 2.6 s more
  // covers the stay and the shrink.
  Advance(0.5);
  EXPECT_EQ(bubble->content->position(), placed);
  Advance(0.6);
  EXPECT_EQ(bubble->dialogueText->text(), "Bye!");
  Advance(2.6);
  EXPECT_FALSE(Shown());
}

TEST_F(DialogueBubbleTest, AShowStopsTheEarlierFollowerAndTheFollowerEndsWithItsBubble) {
  bubble->Show("One", person->transform());
  // The handle is copied because the next Show overwrites updateRoutine; the copy still tells
  // whether the first routine runs.
  const Engine::RoutineHandle first = bubble->updateRoutine;
  bubble->Show("Two", person->transform());
  EXPECT_FALSE(first.IsRunning()) << "a second show leaves one follower";
  const Engine::RoutineHandle second = bubble->updateRoutine;
  EXPECT_TRUE(second.IsRunning());
  Advance(0.5);
  EXPECT_TRUE(Shown()) << "the first text's end does not hide the second";
  Engine::Object::Destroy(bubble->gameObject());
  Step(2);
  EXPECT_FALSE(second.IsRunning()) << "gone with its bubble";
}

}  // namespace
