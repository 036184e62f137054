/*
 * Exercises a progress bar that also writes a "current/maximum" count and marks a full count with
 * a colour, a check mark and a fading glow. The fixture builds the bar on an inactive root and
 * activates it once its parts are wired. The tests then drive it through Show, Fill, Hide and the
 * bounce while advancing the world's clock, so what they see depends on how far each Advance
 * reaches into a running animation.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/ProgressBar/ProgressBarCounter.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::UI::ProgressBarCounter;

namespace {

class ProgressBarCounterTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto root = GameObject::Create("Counter");
    // The root stays inactive until the parts below are assigned, so the component wakes at
    // SetActive(true) with its fields already filled.
    root->SetActive(false);
    counter = root->AddComponent<ProgressBarCounter>();
    TestSupport::BuildBarParts(*counter, {.name = "Counter"});
    auto part = [&](const char* name) {
      auto go = GameObject::Create(name);
      go->transform()->SetParent(root->transform(), false);
      return go;
    };
    counter->counterText = part("CounterText")->AddComponent<UI::Text>();
    counter->checkMark = part("Check")->AddComponent<UI::Image>();
    counter->checkMark->gameObject()->SetActive(false);
    counter->checkMarkUnderlay = part("Glow")->AddComponent<UI::CanvasGroup>();
    // The text is the one animated part, so its scale alone tells whether Hide has shrunk the
    // parts.
    counter->counterAnimatedParts = {counter->counterText->transform()};
    root->SetActive(true);
    normal = counter->counterText->color();
  }
  bool Shown() const { return counter->content->gameObject()->activeSelf(); }
  bool Checked() const { return counter->checkMark->gameObject()->activeSelf(); }
  Vector3 TextScale() const { return counter->counterText->transform()->localScale(); }

  Ptr<ProgressBarCounter> counter;
  Color normal;
};

TEST_F(ProgressBarCounterTest, AFullCountShowsTheCompletionAtOnceAndKeepsItBelowTheMaximumUntilTheNextShow) {
  EXPECT_EQ(0.0f, counter->checkMarkUnderlay->alpha()) << "the glow starts faded out";
  counter->Show(3, 3);
  EXPECT_EQ("3/3", counter->counterText->text());
  EXPECT_TRUE(Checked());
  EXPECT_EQ(counter->counterCompleteColor, counter->counterText->color());
  Advance(0.6);
  EXPECT_NEAR(1.0f, counter->checkMarkUnderlay->alpha(), 1e-4f) << "the glow fades in over 0.5 s";

  // Lowering the count this way rewrites the digits only; it takes a fresh Show to drop the check
  // mark, the glow and the colour.
  counter->SetCounterText(2, 3, false);
  EXPECT_EQ("2/3", counter->counterText->text());
  EXPECT_TRUE(Checked());
  EXPECT_EQ(counter->counterCompleteColor, counter->counterText->color());

  counter->Show(2, 3);
  EXPECT_FALSE(Checked());
  EXPECT_EQ(0.0f, counter->checkMarkUnderlay->alpha());
  EXPECT_EQ(normal, counter->counterText->color());
}

TEST_F(ProgressBarCounterTest, TheSwitchesKeepTheColourAndTheCheckMarkOff) {
  counter->isChangeCounterColor = false;
  counter->isShowCheckmark = false;
  counter->Show(4, 4);
  EXPECT_FALSE(Checked());
  EXPECT_EQ(normal, counter->counterText->color());
}

TEST_F(ProgressBarCounterTest, HidingShrinksThePartsThenTheBarAndAShowMeanwhileStopsIt) {
  counter->Show(1, 4);
  Advance(1.0);
  // A fill to 1 with no duration, given a frame to land, so that the 0 read later can only come
  // from the hide's reset.
  counter->Fill(0.0f, 1.0f);
  Step(1);
  counter->Hide(true);
  // Hide runs in two stages, the parts over hideAnimPreset.duration and then the bar over
  // hideTime; 0.02 s past the first stage lands between the two.
  Advance(counter->hideAnimPreset.duration + 0.02);
  EXPECT_LT(TextScale().x, 1e-3f) << "the counter shrank";
  EXPECT_TRUE(Shown()) << "the bar hides after its parts";
  Advance(counter->hideTime + 0.1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(0.0f, counter->FillAmount()) << "hidden with reset";

  counter->Show(0, 3);
  Advance(1.0);
  EXPECT_TRUE(Shown());
  EXPECT_LT(TextScale().x, 1e-3f) << "nothing restores the shrunk parts";

  counter->Hide(false);
  Advance(0.05);
  counter->Show(1, 3);
  Advance(1.0);
  EXPECT_TRUE(Shown()) << "the earlier hide was stopped";
  EXPECT_EQ("1/3", counter->counterText->text());
}

TEST_F(ProgressBarCounterTest, WithoutPartsTheBarScalesOutStraightAway) {
  counter->counterAnimatedParts.clear();
  counter->Show(1, 2);
  Advance(1.0);
  counter->Hide(false);
  // With no animated parts the first stage drops out, so hideTime and a small margin are enough.
  Advance(counter->hideTime + 0.05);
  EXPECT_FALSE(Shown());
}

TEST_F(ProgressBarCounterTest, AStoppedBounceGivesTheCounterBackItsOwnScale) {
  counter->Show(1, 2);
  counter->StartBounce();
  // Stopping halfway catches the transform in mid-bounce; without the restore its scale could stay
  // away from 1.
  Advance(counter->bounceTime / 2);
  counter->StopBounce();
  EXPECT_LT(Distance(counter->transform()->localScale(), Vector3(1.0f)), 1e-5f);
}

}  // namespace
