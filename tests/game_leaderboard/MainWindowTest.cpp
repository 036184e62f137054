#include <gtest/gtest.h>

#include "WindowFixture.h"

namespace LeaderboardTests {
namespace {

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, InitListsTheRankingAndKeepsBarsOnlyNearTheViewport) {
  MakeContest(100, 99);
  settings.leaderboardName = "Cup";
  auto w = MainWindow();
  int inited = 0;
  w->OnInited.Add([&](auto*, const auto&, auto*) { ++inited; });
  w->Init(settings, &work);
  EXPECT_TRUE(w->isInited);
  EXPECT_EQ(inited, 1);
  EXPECT_EQ(w->leaderboardNameHeaderText->text(), "Cup");
  EXPECT_EQ(w->leaderboardInfoHeaderText->text(), "Collect money, Rank in the Top 10\nand get Rewards");
  ASSERT_EQ(w->characterBarList.size(), 100u);
  EXPECT_FLOAT_EQ(w->CalculateContentHeight(), 40.0f + 100 * 100.0f + 99 * 10.0f);
  EXPECT_FLOAT_EQ(w->localBarCorners[3][0].y, -(70.0f + 330.0f));
  EXPECT_FLOAT_EQ(w->localBarCorners[3][0].x, 300.0f);
  EXPECT_EQ(Held(*w), Range(0, 9)) << "positions 0 to 8 are in view at the top";
  EXPECT_EQ(w->characterVisualBarList[2]->placeText->text(), "3");
  EXPECT_EQ(w->CalculateIndexesToCheck(), (std::pair<int, int>{0, 24})) << "the block and 15 positions past it";
  EXPECT_EQ(playerBar->placeText->text(), "100") << "the pinned bar from the first OnInited";
}

TEST_F(MainWindowTest, ScrollingMovesTheBarsWithTheVisibleBlock) {
  MakeContest(100, 99);
  auto w = MainWindow();
  w->Init(settings, &work);
  ScrollTo(*w, 5000.0f);
  EXPECT_EQ(w->CalculateIndexesToCheck(), (std::pair<int, int>{29, 70}));
  std::vector<int> expected = Range(0, 9);
  for (int i : Range(45, 55)) expected.push_back(i);
  EXPECT_EQ(Held(*w), expected) << "positions outside the processed range keep their bars";
  ScrollTo(*w, 30.0f);
  EXPECT_TRUE(w->IsPositionVisible(9)) << "only its top edge is in view";
  EXPECT_FALSE(w->IsPositionVisible(10));
  w->RedrawCharacterBars(0, 100);
  EXPECT_EQ(Held(*w), Range(0, 10));
}

TEST_F(MainWindowTest, ScrollToPlayerKeepsTheTargetWithinTheList) {
  struct Case {
    const char* name;
    int count, player;
    float target;
  };
  const std::vector<Case> cases = {
      {"the last of 100, at the end", 100, 99, 40.0f + 10000.0f + 990.0f - 1000.0f},
      {"in the middle", 100, 50, 70.0f + 5500.0f - 500.0f},
      {"near the top", 100, 2, 0.0f},
      {"a short list, first", 5, 0, 0.0f},
      {"a short list, last: the negative maximum", 5, 4, 40.0f + 500.0f + 40.0f - 1000.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeContest(c.count, c.player);
    auto w = MainWindow(false);
    w->Init(settings, &work);
    Advance(0.1);
    EXPECT_NEAR(ScrollY(*w), c.target, 0.5f);
    EXPECT_TRUE(w->IsPlayerBarVisible() || c.target < 0);
  }
}

TEST_F(MainWindowTest, SortingKeepsTiesInOrderAndReusesTheBarsOfPositions) {
  MakeContest(6, 5);
  for (auto& part : work.goalProgress) part.Value = 50;
  auto w = MainWindow(false);
  w->Init(settings, &work);
  auto barAt1 = w->characterVisualBarList[1];
  // C4 overtakes everyone; the others tie and keep their order.
  work.FindGoal(work.leaderboardCharacterData[4])->Value = 90;
  std::stable_sort(work.leaderboardCharacterData.begin(), work.leaderboardCharacterData.end(),
                   [&](const Character& a, const Character& b) { return work.FindGoal(a)->Value > work.FindGoal(b)->Value; });
  w->SortBarMap(&work);
  std::vector<std::string> order;
  for (const auto& entry : w->characterBarMap) order.push_back(entry.first.nickname);
  EXPECT_EQ(order, (std::vector<std::string>{"C4", "C0", "C1", "C2", "C3", "C5"}));
  w->RedrawCharacterBars(false);
  EXPECT_EQ(w->characterVisualBarList[1], barAt1) << "the bar stays with its position";
  EXPECT_EQ(barAt1->characterNick->text(), "C0");
  EXPECT_EQ(w->characterVisualBarList[0]->characterNick->text(), "C4");
  EXPECT_EQ(w->characterVisualBarList[0]->goalValueText->text(), "90");
}

TEST_F(MainWindowTest, ARecordWithTwoEqualCharactersListsTheFirst) {
  MakeContest(4, 3);
  work.leaderboardCharacterData[1] = work.leaderboardCharacterData[3];  // a bot equal to the player
  auto w = MainWindow();
  w->Init(settings, &work);
  ASSERT_EQ(w->characterBarMap.size(), 3u);
  EXPECT_EQ(w->PlayerPosition(), 1);
  EXPECT_EQ(Held(*w), Range(0, 3));
  w->SortBarMap(&work);
  w->RedrawCharacterBars(false);
  EXPECT_EQ(playerBar->placeText->text(), "2");
}

TEST_F(MainWindowTest, TheCloseButtonAsksTheCreatorAndTheRedrawIgnoresItsFlag) {
  MakeContest(3, 2);
  auto w = MainWindow(false);
  w->Init(settings, &work);
  int closes = 0, redraws = 0;
  w->OnCloseButtonClick.Add([&](auto*) { ++closes; });
  w->OnRedrawedCharacterBars.Add([&](auto*, auto*) { ++redraws; });
  w->closeButton->onClick.Invoke();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(w->IsOpen());
  work.FindGoal(work.leaderboardCharacterData[2])->Value = 999;
  w->RedrawCharacterBars(true);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(w->characterVisualBarList[2]->goalValueText->text(), "999") << "closed windows follow the ranking too";
}

}  // namespace
}  // namespace LeaderboardTests
