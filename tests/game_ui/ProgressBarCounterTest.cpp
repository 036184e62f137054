#include <gtest/gtest.h>

#include "engine/core/Core.h"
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
    counter = TestSupport::BuildBar<ProgressBarCounter>({.name = "Counter"});
    auto textGo = GameObject::Create("CounterText");
    textGo->transform()->SetParent(counter->transform(), false);
    counter->counterText = textGo->AddComponent<UI::Text>();
    counter->checkMark = GameObject::Create("Check");
    counter->checkMark->SetActive(false);
    counter->Awake();
  }
  bool Shown() const { return counter->content->gameObject()->activeSelf(); }
  Vector3 TextScale() const { return counter->counterText->transform()->localScale(); }

  Ptr<ProgressBarCounter> counter;
};

TEST_F(ProgressBarCounterTest, HidingShrinksTheCounterFirstThenTheBarAndAShowMeanwhileStopsIt) {
  const Color normal = counter->counterText->color();
  counter->Show(2, 4);
  EXPECT_EQ("2/4", counter->counterText->text());
  counter->SetCounterText(4, 4, true);
  EXPECT_TRUE(counter->checkMark->activeSelf());
  EXPECT_EQ(counter->completeColor, counter->counterText->color());
  Advance(1.0);
  counter->Fill(0.0f, 1.0f);
  Step(1);

  counter->Hide(true);
  Advance(counter->partsHideTime + 0.02);
  EXPECT_LT(TextScale().x, 1e-3f) << "the counter shrank";
  EXPECT_TRUE(Shown()) << "the bar hides after the counter";
  Advance(counter->hideTime + 0.1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(0.0f, counter->FillAmount()) << "hidden with reset";

  counter->Show(1, 3);
  Advance(0.1);
  counter->Hide(false);
  Advance(0.05);
  counter->Show(0, 3);
  Advance(1.0);
  EXPECT_TRUE(Shown()) << "the earlier hide was stopped";
  EXPECT_LT(Distance(TextScale(), Vector3(1.0f)), 1e-4f);
  EXPECT_FALSE(counter->checkMark->activeSelf());
  EXPECT_EQ(normal, counter->counterText->color());
  EXPECT_EQ("0/3", counter->counterText->text());
}

}  // namespace
