/*
 * Checks two world-space bubbles through simulated time: a carrier's warning, whose text scales
 * and whose group fades, and a message bubble that grows and shrinks. The fixture assembles both
 * under a turned main camera, then the tests call show and hide, step the clock with Advance and
 * read back active flags, alpha and scale. The warning is driven by its own calls and by the
 * static events of the money warning, which reach it only while it is enabled. Waits are built
 * from the components' showTime and hideTime where a tween has to finish.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/CharacterUI/MaxItemsWarning.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "game/Core/UI/Warnings/NotEnoughMoneyWarningUIProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::UI::Providers::NotEnoughMoneyWarningUIProvider;
using Engine::GameObject;

// A carrier's warning (a fading group and a text that scales) under a turned main camera, and a
// message bubble at a scale of its own.
class WorldBubblesTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    // The turn keeps the camera away from the identity rotation, so a warning that never rotated
    // would fail the facing check.
    cameraObject->transform()->SetRotation(Engine::Euler(20.0f, 135.0f, 0.0f));
    camera = cameraObject->transform();

    auto carrier = GameObject::Create("Warning");
    warning = carrier->AddComponent<MaxItemsWarning>();
    warning->content = carrier->AddComponent<Engine::UI::CanvasGroup>();
    auto text = GameObject::Create("Text");
    text->transform()->SetParent(carrier->transform(), false);
    // Starts switched off, so an active text later proves that the show switched it on.
    text->SetActive(false);
    warning->warning = text->AddComponent<Engine::UI::Text>();
    carrier->SetActive(false);
    carrier->SetActive(true);  // enabled once its parts are in place, as a template's object is

    bubble = MakeBubble();
  }
  void TearDown() override {
    // The switch is static and outlives the test; left on, it would hide the bubbles of later
    // tests.
    Infrastructure::Services::GlobalData::hideAllProgressBarsEditor = false;
    WorldTest::TearDown();
  }
  static Engine::Ptr<MessageBar> MakeBubble() {
    auto go = GameObject::Create("Bubble");
    go->SetActive(false);
    auto content = GameObject::Create("Content");
    content->transform()->SetParent(go->transform(), false);
    // A scale other than 1 tells a grow to the bubble's own scale from a grow to a fixed 1.
    content->transform()->SetLocalScale(Engine::Vector3(0.5f));
    content->SetActive(false);
    auto bar = go->AddComponent<MessageBar>();
    bar->content = content->AddComponent<Engine::UI::CanvasGroup>();
    go->SetActive(true);  // awakes with its content set
    return bar;
  }
  bool TextActive() const { return warning->warning->gameObject()->activeSelf(); }
  float TextScale() const { return warning->warning->transform()->localScale().x; }
  float BubbleScale() const { return bubble->content->transform()->localScale().x; }

  Engine::Transform* camera = nullptr;
  Engine::Ptr<MaxItemsWarning> warning;
  Engine::Ptr<MessageBar> bubble;
};

TEST_F(WorldBubblesTest, TheCarriersWarningGrowsFacesTheCameraAndItsTimersDecideAsTheFirstShowSaid) {
  warning->ShowMaxItemsWarning(2.0f);
  EXPECT_TRUE(TextActive());
  Advance(warning->showTime + 0.1);
  EXPECT_FLOAT_EQ(TextScale(), 1.0f);
  EXPECT_LT(Engine::Angle(warning->transform()->rotation(), camera->rotation()), 0.01f);

  warning->ShowMaxItemsWarning(5.0f);  // a timed show already runs: nothing changes
  // Brings the clock to 2.1 s since the first show: past its 2 s timer, well short of the 5 s
  // asked for by the second.
  Advance(2.0 - warning->showTime);
  EXPECT_FALSE(warning->IsShown()) << "the first timer decided";
  Advance(warning->hideTime + 0.1);
  EXPECT_FALSE(TextActive());
  EXPECT_FLOAT_EQ(TextScale(), 0.0f);

  // A show without a timer during a timed one cancels the timer.
  warning->ShowMaxItemsWarning(1.0f);
  warning->ShowMaxItemsWarning();
  // Three seconds is well past the cancelled 1 s timer, so a timer still alive would have hidden
  // the warning by now.
  Advance(3.0);
  EXPECT_TRUE(warning->IsShown());
  EXPECT_TRUE(TextActive());
  warning->HideMaxItemsWarning();
  Advance(warning->hideTime + 0.1);
  EXPECT_FALSE(TextActive());
}

TEST_F(WorldBubblesTest, TheCarriersWarningGivesWayToTheNotEnoughMoneyWarningAndAShowBringsItBackAtOnce) {
  warning->ShowMaxItemsWarning();
  NotEnoughMoneyWarningUIProvider::OnWarningShow.Invoke();
  // Sampled in mid-fade: at 0.05 s the alpha lies strictly between 1 and 0, and by 0.15 s it has
  // arrived.
  Advance(0.05);
  EXPECT_GT(warning->content->alpha(), 0.0f);
  EXPECT_LT(warning->content->alpha(), 1.0f);
  Advance(0.1);
  EXPECT_FLOAT_EQ(warning->content->alpha(), 0.0f);

  warning->ShowMaxItemsWarning();
  // No time passes between the show and this check, so the alpha has to be set directly and not
  // faded in.
  EXPECT_FLOAT_EQ(warning->content->alpha(), 1.0f);
  NotEnoughMoneyWarningUIProvider::OnWarningShow.Invoke();
  Advance(0.15);
  EXPECT_FLOAT_EQ(warning->content->alpha(), 0.0f) << "the next event decides again";
  NotEnoughMoneyWarningUIProvider::OnWarningHide.Invoke();
  Advance(0.15);
  EXPECT_FLOAT_EQ(warning->content->alpha(), 1.0f);

  // Disabled, it no longer listens.
  warning->gameObject()->SetActive(false);
  // Alpha stands at 1 here; a subscription that survived the disabling would fade it to 0.
  NotEnoughMoneyWarningUIProvider::OnWarningShow.Invoke();
  Advance(0.15);
  EXPECT_FLOAT_EQ(warning->content->alpha(), 1.0f);
}

TEST_F(WorldBubblesTest, TheMessageBubbleFinishesARunningTweenBeforeItGrowsOrShrinks) {
  bubble->Show();
  EXPECT_TRUE(bubble->IsShown());
  EXPECT_FLOAT_EQ(BubbleScale(), 0.0f);
  Advance(0.1);
  ASSERT_GT(BubbleScale(), 0.0f);
  // Hides in mid-grow. Completing the grow first makes the shrink start from the full 0.5 and not
  // from a half-grown scale.
  bubble->Hide();
  EXPECT_FLOAT_EQ(BubbleScale(), 0.5f) << "the grow jumps to its end first";
  Advance(0.3);  // past the in-back shrink's first swell
  EXPECT_LT(BubbleScale(), 0.5f);
  bubble->Show();
  EXPECT_TRUE(bubble->IsShown()) << "the completed shrink switched it off, the show on again";
  EXPECT_FLOAT_EQ(BubbleScale(), 0.0f) << "from zero again";
  Advance(bubble->showTime + 0.1);
  EXPECT_FLOAT_EQ(BubbleScale(), 0.5f);

  bubble->SetMessageText("Waiting for a table");
  EXPECT_FALSE(bubble->GetFont()) << "no text widget: no font";
  bubble->HideImmediately();
  EXPECT_FALSE(bubble->IsShown());

  // The development switch keeps every bubble out of sight.
  Infrastructure::Services::GlobalData::hideAllProgressBarsEditor = true;
  // Made after the switch is set. The check reads activeInHierarchy, so it holds whether the
  // content or its parent is what is off.
  auto hidden = MakeBubble();
  hidden->Show();
  EXPECT_FALSE(hidden->content->gameObject()->activeInHierarchy());
}

}  // namespace
