/*
 * Checks the plain progress bar's saved percentage, its show, hide and fill animations, a global
 * switch that hides bars, and the lookup of a bar by its machine. Saved values go through
 * PlayerPrefs as a small JSON object under the bar's ID, which is read when the bar wakes and
 * written when it steps. Because of that, tests seed the store and the static switch before they
 * build a bar.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/data/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/Core/Interactable/AnimatedMachineBase.h"
#include "game/Core/UI/ProgressBar/ComplexAnimatedMachineProgressBar.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Engine;
using Core::UI::ProgressBar;

namespace {

// AnimatedMachineBase gets an empty Play here so that machines can be created purely as identities
// for the lookup test.
struct StillMachine : Core::Interactable::AnimatedMachineBase {
  void Play() override {}
};

class ProgressBarTest : public TestSupport::WorldTest {
 protected:
  void TearDown() override {
    // The switch is static and outlives the test that sets it; left on, it would hide the bars of
    // later tests as they wake.
    Infrastructure::Services::GlobalData::hideAllProgressBarsEditor = false;
    WorldTest::TearDown();
  }
  // A bar that keeps its percentage under `id`, woken once its fields are set.
  Ptr<ProgressBar> SavingBar(const std::string& id) {
    auto root = GameObject::Create("Saving");
    root->SetActive(false);
    auto bar = root->AddComponent<ProgressBar>();
    TestSupport::BuildBarParts(*bar, {.name = "Saving"});
    // Both fields have to be set before activation, since waking is when the percentage saved
    // under the ID is loaded.
    bar->saveProgress = true;
    bar->progressBarID = id;
    root->SetActive(true);
    return bar;
  }
  static bool Shown(const ProgressBar& bar) { return bar.IsShown(); }
};

TEST_F(ProgressBarTest, ASavingBarWakesAtItsSavedPercentAndStepsUpToTheCap) {
  PlayerPrefs::SetString("oven_bar", R"({"progressValue":35})");
  auto bar = SavingBar("oven_bar");
  EXPECT_EQ(35, bar->percentValue);
  EXPECT_EQ("35%", bar->additionalText->text());
  // The text shows 35% at once while the fill travels: it is still above 0.4 after 0.25 s and has
  // settled at 0.35 by 0.55 s.
  Advance(0.25);
  EXPECT_GT(bar->FillAmount(), 0.4f) << "still on its way from the authored fill";
  Advance(0.3);
  EXPECT_NEAR(0.35f, bar->FillAmount(), 1e-4f);

  auto fresh = SavingBar("missing_bar");
  EXPECT_EQ(0, fresh->percentValue);
  // An ID with nothing saved starts at 0, and the first step both shows and stores 5.
  fresh->ShowTextAndFill();
  EXPECT_EQ("5%", fresh->additionalText->text());
  EXPECT_EQ(R"({"progressValue":5})", PlayerPrefs::GetString("missing_bar", ""));

  // A step adds 5 and stops at 99: 94 becomes 99, 95 would become 100 but is cut to 99, and 99
  // stays.
  struct Case {
    int from;
    int expected;
  } cases[] = {{94, 99}, {95, 99}, {99, 99}, {0, 5}};
  for (const auto& c : cases) {
    bar->percentValue = c.from;
    bar->ShowTextAndFill();
    EXPECT_EQ(c.expected, bar->percentValue) << "from " << c.from;
    EXPECT_EQ(std::to_string(c.expected) + "%", bar->additionalText->text());
  }
  // The last case stepped from 0 to 5, so 5 is what the store holds, not the highest value
  // reached.
  EXPECT_EQ(R"({"progressValue":5})", PlayerPrefs::GetString("oven_bar", ""));
}

TEST_F(ProgressBarTest, BarsOnOneIdShareTheSavedValueAndAPlainBarSavesNothing) {
  auto first = SavingBar("shared");
  first->ShowTextAndFill();
  first->ShowTextAndFill();
  // Built after two steps of the first bar, so it wakes at 5 + 5 = 10.
  auto second = SavingBar("shared");
  EXPECT_EQ(10, second->percentValue);

  auto plain = TestSupport::BuildBar({.name = "Plain"});
  plain->ShowTextAndFill();
  EXPECT_EQ("5%", plain->additionalText->text());
  EXPECT_FALSE(PlayerPrefs::HasKey("progressBarID"));
}

TEST_F(ProgressBarTest, AShowDuringAScaleOutCancelsItAndDisablingFinishesWhatRuns) {
  auto bar = TestSupport::BuildBar({.name = "Bar"});
  bar->Show();
  Advance(1.0);
  bar->Fill(0.0f, 1.0f);
  Step(1);
  bar->Hide(true);
  // Halfway through the scale-out, Show has to cancel the completion as well, or the reset would
  // still empty the fill.
  Advance(bar->hideTime / 2);
  bar->Show();
  Advance(1.0);
  EXPECT_TRUE(Shown(*bar));
  EXPECT_EQ(1.0f, bar->FillAmount()) << "the cancelled hide reset nothing";

  // Deactivating completes both animations, the scale-out first. Its reset puts the fill at 0 and
  // the five-second fill then jumps to its target, leaving 0.5; the other way round the bar would
  // end at 0.
  bar->Hide(true);
  bar->Fill(5.0f, 0.5f);
  bar->gameObject()->SetActive(false);
  EXPECT_FALSE(Shown(*bar)) << "the scale-out ran its completion";
  EXPECT_EQ(0.5f, bar->FillAmount()) << "the fill jumped to its end after the scale-out's reset";

  auto bounced = TestSupport::BuildBar({.name = "Bounced"});
  bounced->StartBounce();
  Advance(bounced->bounceTime / 2);
  bounced->StopBounce();
  EXPECT_LT(Distance(bounced->transform()->localScale(), Vector3(1.0f)), 1e-5f);
}

TEST_F(ProgressBarTest, TheDevelopmentSwitchHidesBarsAtWakeButTheirPercentStillLoads) {
  // Set before the bar is built, because the switch takes effect at wake.
  Infrastructure::Services::GlobalData::hideAllProgressBarsEditor = true;
  PlayerPrefs::SetString("hidden_bar", R"({"progressValue":40})");
  auto bar = SavingBar("hidden_bar");
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  EXPECT_EQ(40, bar->percentValue);
}

TEST_F(ProgressBarTest, AComplexBarFindsTheFirstBarOfAMachineOrNone) {
  auto complex = TestSupport::BuildBar<Core::UI::ComplexAnimatedMachineProgressBar>({.name = "Complex"});
  auto machineA = GameObject::Create("A")->AddComponent<StillMachine>();
  auto machineB = GameObject::Create("B")->AddComponent<StillMachine>();
  auto first = TestSupport::BuildBar<Core::UI::AnimatedMachineProgressBar>({.name = "First"});
  auto second = TestSupport::BuildBar<Core::UI::AnimatedMachineProgressBar>({.name = "Second"});
  // Both bars point at machineA, so the match has to be settled by their order in `progress`.
  first->animatedMachine = machineA;
  second->animatedMachine = machineA;
  complex->progress = {first, second};

  Ptr<Core::UI::AnimatedMachineProgressBar> found;
  EXPECT_TRUE(complex->TryGetAnimatedMachineProgressBar(machineA.get(), found));
  EXPECT_EQ(first.get(), found.get());
  // `found` still holds the first bar here, so the null below shows that a failed lookup clears
  // the output.
  EXPECT_FALSE(complex->TryGetAnimatedMachineProgressBar(machineB.get(), found));
  EXPECT_EQ(nullptr, found.get());
}

}  // namespace
