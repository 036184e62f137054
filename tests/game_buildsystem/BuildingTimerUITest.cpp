/*
 * Drives a building timer panel through its states: skip label, start, offline, end of the build
 * and hiding. SetUp joins a fresh panel to a timer on the same owner object. Each test then acts
 * on the panel or the timer, lets time pass with Advance where an animation matters, and reads
 * back the bar, the texts and which buttons take a tap.
 */
#include <gtest/gtest.h>

#include "BuildSystemFixture.h"

namespace BuildSystemTest {
namespace {

class BuildingTimerUITest : public BuildSystemFixture {
 protected:
  void SetUp() override {
    BuildSystemFixture::SetUp();
    owner = GameObject::Create("Owner");
    panel = MakePanel(*owner);
    timer = std::make_unique<Core::Helpers::Timer>(owner->AddComponent<Engine::Behaviour>().get());
    panel->Init(timer.get());
  }
  void TearDown() override {
    // The timer was built on a component of the owner, so it goes before the base fixture tears
    // down.
    timer.reset();
    BuildSystemFixture::TearDown();
  }
  bool SkipTapReady() const { return Active(panel->skipButtonRaycastTrigger.get()); }
  bool ApplyTapReady() const { return Active(panel->applyButtonRaycastTrigger.get()); }
  Ptr<GameObject> owner;
  Ptr<BuildingTimerUI> panel;
  std::unique_ptr<Core::Helpers::Timer> timer;
};

TEST_F(BuildingTimerUITest, TheSkipButtonNamesItsMinutesAndShowsOnlyTheDecorationsOfItsMode) {
  struct Case {
    int minutes;
    bool gems;
    const char* text;
  };
  for (const Case& c : {Case{30, true, "SKIP 30 MIN"}, Case{45, false, "SKIP 45 MIN"}, Case{0, true, "SKIP 0 MIN"}}) {
    SCOPED_TRACE(c.text);
    panel->SetSkipTime(c.minutes, c.gems);
    EXPECT_EQ(panel->skipText->text(), c.text);
    EXPECT_EQ(panel->skipByGemsObjects[0]->activeSelf(), c.gems);
    EXPECT_EQ(panel->skipByRvObjects[0]->activeSelf(), !c.gems);
  }
}

TEST_F(BuildingTimerUITest, TheBarStartsAtFifteenPercentAndTheSkipButtonAnswersOnlyOnceItHasGrownIn) {
  panel->Show();
  timer->Start(3600, true);
  // The true share here is close to zero (1/3600 is about 0.03 %), so 0.15 is the least the bar
  // draws, not a measure of progress.
  EXPECT_FLOAT_EQ(Bar(*panel), 0.15f) << "a second of an hour is drawn as 15 %";
  EXPECT_TRUE(Active(panel->content.get()));
  EXPECT_FALSE(SkipTapReady()) << "a tap during the appear animation does nothing";
  Advance(1.0);
  EXPECT_TRUE(SkipTapReady());
  EXPECT_FALSE(ApplyTapReady());
  EXPECT_TRUE(panel->skipButtonUnderlay->gameObject()->activeSelf());
  int skips = 0;
  panel->OnSkipButtonPressed.Add([&](BuildingTimerUI*, std::function<void(UICallback)>) { ++skips; });
  panel->skipButtonRaycastTrigger->OnTriggered.Invoke();
  EXPECT_EQ(skips, 1);
  // Halfway the bar follows the timer.
  timer->RemoveTime(1800);
  Advance(1.0);
  // Half of 3600 seconds was removed and two more were advanced: 1802/3600 is 0.5006, well inside
  // the tolerance of 0.01.
  EXPECT_NEAR(Bar(*panel), 0.5f, 0.01f);
}

TEST_F(BuildingTimerUITest, OfflineReadsNoInternetWithAFullBar) {
  panel->Show();
  timer->Start(600, true);
  panel->ShowNoInternet();
  EXPECT_EQ(panel->timerText->text(), "No Internet!");
  EXPECT_FLOAT_EQ(Bar(*panel), 1.0f);
  panel->HideButtons();
  EXPECT_FALSE(panel->buttonsParent->activeSelf());
  panel->ShowButtons();
  EXPECT_TRUE(panel->buttonsParent->activeSelf());
}

TEST_F(BuildingTimerUITest, TheEndWhileTheSkipButtonStillGrowsInGivesWayToApplyAndApplyReportsItsTap) {
  panel->Show();
  timer->Start(600, true);
  // Ends before the skip button has finished its appear animation.
  timer->Complete();
  EXPECT_EQ(panel->timerText->text(), "Complete!");
  EXPECT_FLOAT_EQ(Bar(*panel), 1.0f);
  // Long enough for the interrupted skip animation to have run out, so a late finish that turned
  // the skip tap back on would show here.
  Advance(1.5);
  EXPECT_FALSE(SkipTapReady());
  EXPECT_FALSE(panel->skipButtonUnderlay->gameObject()->activeSelf());
  EXPECT_TRUE(panel->applyButtonUnderlay->gameObject()->activeSelf());
  EXPECT_TRUE(ApplyTapReady());
  int applies = 0;
  panel->OnApplyButtonPressed.Add([&](BuildingTimerUI*) { ++applies; });
  panel->applyButtonRaycastTrigger->OnTriggered.Invoke();
  EXPECT_EQ(applies, 1);
  panel->Hide();
  // Hiding stops taps at once, while the content is checked only after a further second.
  EXPECT_FALSE(ApplyTapReady());
  Advance(1.0);
  EXPECT_FALSE(panel->content->gameObject()->activeSelf());
}

}  // namespace
}  // namespace BuildSystemTest
