/*
 * Drives the income multiplier panel with timed boosts on a stat and checks its text, its
 * visibility and the timer row that opens and closes by vertical scale. The panel follows one stat
 * given through SetStat and reacts to that stat's updates. Row changes are animated, so tests
 * advance time before they read the final state.
 */
#include <gtest/gtest.h>

#include "StatsFixture.h"
#include "engine/ui/Factory.h"
#include "game/Core/UI/HUD/IncomeMultiplierTimerPanel.h"

namespace GameStatsTests {
namespace {

using Core::UI::IncomeMultiplierTimerPanel;

TEST(IncomeMultiplierText, WholeValuesKeepOneDecimalOthersTheirShortestTwoPlaceForm) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{2.0f, "2.0"}, {1.5f, "1.5"}, {1.25f, "1.25"}, {1.2345f, "1.23"}};
  for (const auto& c : cases) EXPECT_EQ(IncomeMultiplierTimerPanel::FormatedMultiplier(c.value), c.text) << c.value;
}

class IncomeMultiplierPanelTest : public StatsTest {
 protected:
  Engine::Ptr<IncomeMultiplierTimerPanel> MakePanel() {
    auto go = Engine::UI::CreateUIObject("IncomeMultiplier");
    auto row = Engine::UI::CreateUIObject("TimerRow", go->transform());
    auto panel = go->AddComponent<IncomeMultiplierTimerPanel>();
    panel->timerPanel = Engine::Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*row));
    panel->multiplierText = Engine::UI::CreateUIObject("Multiplier", go->transform())->AddComponent<Engine::UI::Text>();
    // A vertical scale of 0 is the closed row, and RowScale reads the same axis. The row starts
    // closed so that a scale of 1 later proves it was opened.
    panel->timerPanel->SetLocalScale(Engine::Vector3(1.0f, 0.0f, 1.0f));
    return panel;
  }
  static float RowScale(const IncomeMultiplierTimerPanel& panel) { return panel.timerPanel->localScale().y; }
};

TEST_F(IncomeMultiplierPanelTest, TheRowCountsTheShorterBoostThenReopensOnTheOther) {
  StatBase* stat = MakeStat(1, 0, 100, "global_income");
  auto panel = MakePanel();
  panel->SetStat(stat);
  EXPECT_FALSE(panel->gameObject()->activeSelf()) << "hidden at the default";
  stat->AddModifier(MakeTimed<TimeFloatModifier>("long", 50), true);
  stat->AddModifier(MakeTimed<TimeFloatModifier>("short", 10), true);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  // The stat starts at 1 and both boosts add 1.
  EXPECT_EQ(panel->multiplierText->text(), "3.0x");
  Advance(0.7);  // opened on the long one, then closed and opened again on the shorter
  EXPECT_TRUE(panel->isShowedTimer);
  EXPECT_FLOAT_EQ(RowScale(*panel), 1.0f);
  // About 10 - 0.7 = 9.3 s are left; the long boost would show more than 49.
  EXPECT_NEAR(panel->timer->remainTime.TotalSeconds(), 9.0, 1.0) << "the short boost";

  Advance(10.0);  // the short boost ends: the row closes and opens again
  Advance(1.0);
  EXPECT_EQ(panel->multiplierText->text(), "2.0x");
  EXPECT_TRUE(panel->isShowedTimer) << "closed and opened again";
  EXPECT_FLOAT_EQ(RowScale(*panel), 1.0f);
  // Of the long boost's 50 s, 0.7 + 10 + 1 have passed, which leaves about 38.3.
  EXPECT_NEAR(panel->timer->remainTime.TotalSeconds(), 38.0, 2.0) << "now the long one";

  // Brings the total to 51.7 s, past the end of the long boost.
  Advance(40.0);
  EXPECT_FALSE(panel->isShowedTimer);
  EXPECT_FALSE(panel->gameObject()->activeSelf()) << "back at the default: hidden";
}

TEST_F(IncomeMultiplierPanelTest, AnUpdateWhileTheRowOpensSettlesTheOpeningFirst) {
  StatBase* stat = MakeStat(1, 0, 100, "global_income");
  auto panel = MakePanel();
  panel->SetStat(stat);
  stat->AddModifier(MakeTimed<TimeFloatModifier>("boost", 60), true);
  Advance(0.1);
  EXPECT_FALSE(panel->isShowedTimer) << "still opening";
  // Comes 0.1 s into the opening animation. The update must finish that opening at once, so the
  // flag and the scale are final without more time passing.
  stat->InvokeOnStatUpdate();
  EXPECT_TRUE(panel->isShowedTimer) << "the opening completed, then the same boost changes nothing";
  EXPECT_FLOAT_EQ(RowScale(*panel), 1.0f);
}

}  // namespace
}  // namespace GameStatsTests
