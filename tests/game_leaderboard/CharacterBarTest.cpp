/*
 * Draws leaderboard rows from ready-made BarData and checks the texts, sprites, reward views and
 * scale that result. A bar gets its first data through Init and later data through Reinit, which
 * compares the new data with what is drawn; the tests count OnCharacterDataChange to see when a
 * change is announced. One test goes through the whole window instead, where the pinned player bar
 * is fed by the window's own redraw.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"

namespace LeaderboardTests {
namespace {

using BarData = ConsumableItemCharacterBar::BarData;

class CharacterBarTest : public WindowTest {
 protected:
  // Makes a new instance at every call, so no case starts from a bar that another has drawn.
  Ptr<ConsumableItemCharacterBar> Bar() { return Engine::Instantiate<ConsumableItemCharacterBar>(bar); }
  // Every call yields a new object, even for equal values. To hand Reinit the object already
  // drawn, a test has to keep the pointer.
  static std::shared_ptr<const BarData> Data(ConsumableItemList reward, Character who, uint64_t goal, int league, bool player, int place) {
    return std::make_shared<const BarData>(std::move(reward), std::move(who), goal, league, player, place);
  }
  // An image without a sprite reads as an empty name, so a comparison fails plainly instead of
  // following a null pointer.
  static std::string SpriteOf(const Ptr<Engine::UI::Image>& image) { return image->sprite() ? image->sprite()->name : ""; }
  // Children of the reward area in order: V for a view, S for a separator.
  static std::string RewardRow(const ConsumableItemCharacterBar& b) {
    // Children with neither component add nothing to the string, so other objects in the reward
    // area do not disturb the pattern.
    std::string out;
    for (int i = 0; i < b.rewardParrent->childCount(); ++i) {
      auto* child = b.rewardParrent->GetChild(i)->gameObject();
      if (child->GetComponent<CharacterBarRewardView>()) out += 'V';
      if (child->GetComponent<Features::Leaderboard::Foundation::UI::Helpers::RewardBarSeparator>()) out += 'S';
    }
    return out;
  }
};

TEST_F(CharacterBarTest, InitDrawsTheWholeRow) {
  auto b = Bar();
  int changes = 0;
  // Added before Init, so the announcement made by the first drawing is counted.
  b->OnCharacterDataChange.Add([&](const BarData&) { ++changes; });
  b->Init(Data({&itemA, &itemB}, Character("Rex", 1), 12500, 1, false, 1234));
  EXPECT_EQ(b->placeText->text(), "1234") << "plain decimal, no separators";
  EXPECT_EQ(b->characterNick->text(), "Rex");
  EXPECT_EQ(b->goalValueText->text(), "12.5k");
  EXPECT_EQ(SpriteOf(b->barMark), "L1mark");
  EXPECT_EQ(SpriteOf(b->characterIconBG), "L1iconBG");
  EXPECT_EQ(SpriteOf(b->characterIconFG), "L1iconFG");
  EXPECT_EQ(SpriteOf(b->barBG), "L1bar");
  EXPECT_EQ(SpriteOf(b->playerBarBG), "L1playerBar");
  EXPECT_EQ(SpriteOf(b->goalBG), "L1goal");
  EXPECT_EQ(SpriteOf(b->rewardBG), "L1reward");
  // The first list holds objects shown for the player's own bar, the second those shown for anyone
  // else's.
  EXPECT_FALSE(b->onPlayerBarEnableObjects[0]->gameObject()->activeSelf());
  EXPECT_TRUE(b->onPlayerBarDisableObjects[0]->gameObject()->activeSelf());
  EXPECT_FALSE(b->IsPlayerBar());
  EXPECT_EQ(changes, 1);
}

TEST_F(CharacterBarTest, RewardViewsAlternateWithSeparators) {
  struct Case {
    const char* name;
    ConsumableItemList reward;
    std::string row;
  };
  // A separator follows an item unless that item equals the last one of the list. For B, A, B the
  // first B equals the last and gets none, A gets one, and the last B gets none: V, VS, V.
  const std::vector<Case> cases = {
      {"none", {}, ""},
      {"one item, no separator", {&itemA}, "V"},
      {"two items", {&itemA, &itemB}, "VSV"},
      {"an item equal to the last gets none", {&itemB, &itemA, &itemB}, "VVSV"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = Bar();
    b->Init(Data(c.reward, Character("Rex", 1), 1, 0, false, 1));
    EXPECT_EQ(RewardRow(*b), c.row);
    EXPECT_EQ(b->spawnedRewardsUI.size(), c.reward.size());
  }
}

TEST_F(CharacterBarTest, ReinitRedrawsOnlyWhatChanged) {
  auto b = Bar();
  auto first = Data({&itemA}, Character("Rex", 1), 10, 0, false, 5);
  b->Init(first);
  auto view = b->spawnedRewardsUI[0];
  int changes = 0;
  // Added after Init, so the final count of 2 covers the two calls with new data and leaves out
  // the one with the same object.
  b->OnCharacterDataChange.Add([&](const BarData&) { ++changes; });
  b->Reinit(first);
  EXPECT_EQ(changes, 0) << "the very object already drawn";
  // Going from A to A, B loses nothing, so the view already made for A has to survive.
  b->Reinit(Data({&itemA, &itemB}, Character("Max", 2), 10, 0, false, 5));
  EXPECT_EQ(b->spawnedRewardsUI[0], view) << "a list that only adds items keeps the views";
  EXPECT_EQ(b->characterNick->text(), "Max");
  // A is missing from the new list. The old view is still held by the test, so the pointer
  // comparison is against a live object.
  b->Reinit(Data({&itemB}, Character("Max", 2), 20, 2, true, 1));
  ASSERT_EQ(b->spawnedRewardsUI.size(), 1u);
  EXPECT_NE(b->spawnedRewardsUI[0], view) << "a lost item rebuilds the views";
  EXPECT_EQ(b->placeText->text(), "1");
  EXPECT_EQ(b->goalValueText->text(), "20");
  EXPECT_EQ(SpriteOf(b->playerBarBG), "L2playerBar") << "a league change swaps all seven sprites";
  EXPECT_EQ(SpriteOf(b->barMark), "L2mark");
  EXPECT_TRUE(b->IsPlayerBar());
  EXPECT_TRUE(b->onPlayerBarEnableObjects[0]->gameObject()->activeSelf());
  EXPECT_FALSE(b->onPlayerBarDisableObjects[0]->gameObject()->activeSelf());
  EXPECT_EQ(changes, 2);
}

TEST_F(CharacterBarTest, ThePinnedBarFollowsThePlayerAndKeepsItsBackgrounds) {
  MakeContest(30, 12);
  auto w = MainWindow();
  // Cleared beforehand so that a league background set by the window would be noticed.
  playerBar->barBG->SetSprite(nullptr);
  w->Init(settings, &work);
  // The 12 given to MakeContest counts from zero, so the place shown is 13.
  EXPECT_EQ(playerBar->placeText->text(), "13");
  EXPECT_EQ(SpriteOf(playerBar->barMark), "L2mark");
  EXPECT_EQ(SpriteOf(playerBar->barBG), "") << "backgrounds stay as authored";
  EXPECT_TRUE(playerBar->IsPlayerBar());
  auto views = playerBar->spawnedRewardsUI;
  // The goal of 1000 is meant to lift the player to the top. The characters are then put in
  // descending order of goal, with ties keeping their order, before the window sorts its bar map
  // and redraws from it.
  work.FindGoal(work.playerData)->Value = 1000;
  std::stable_sort(work.leaderboardCharacterData.begin(), work.leaderboardCharacterData.end(),
                   [&](const Character& a, const Character& b) { return work.FindGoal(a)->Value > work.FindGoal(b)->Value; });
  w->SortBarMap(&work);
  w->RedrawCharacterBars(false);
  EXPECT_EQ(playerBar->placeText->text(), "1");
  EXPECT_EQ(SpriteOf(playerBar->barMark), "L0mark");
  EXPECT_EQ(playerBar->spawnedRewardsUI.size(), 2u) << "its reward views are built again at every redraw";
  // A click on the pinned bar scrolls to the player's row, which is now the first, so the scroll
  // position ends at 0.
  playerBar->clickCatcher->onClick.Invoke();
  Advance(1.0);
  EXPECT_NEAR(ScrollY(*w), 0.0f, 0.5f);
}

}  // namespace
}  // namespace LeaderboardTests

namespace LeaderboardTests {
namespace {

TEST_F(CharacterBarTest, OnlyThePlayersBarPlaysTheScaleAnimation) {
  auto object = UIChild("ScaledBar", nullptr, {500.0f, 100.0f});
  // Kept inactive until the bar is dressed and the scaler has its target and duration, so that
  // neither wakes half set up.
  object->gameObject()->SetActive(false);
  auto b = object->gameObject()->AddComponent<ConsumableItemCharacterBar>();
  Dress(*b, *object->gameObject());
  auto scaler = object->gameObject()->AddComponent<LBHelpers::PlayerBarOnEnableScaler>();
  scaler->animateToTarget = true;
  scaler->targetScale = {1.2f, 1.2f, 1.2f};
  scaler->duration = 0.5f;
  object->gameObject()->SetActive(true);
  b->Init(Data({}, Character("Me", 1), 1, 0, true, 3));
  // Just past the 0.5 s animation, so the scale has reached its target.
  Advance(0.6);
  EXPECT_NEAR(object->localScale().x, 1.2f, 0.01f) << "the player's bar scales";
  // No time is advanced before the next check: the return to 1 has to happen inside Reinit, not as
  // an animation.
  b->Reinit(Data({}, Character("Rex", 2), 1, 0, false, 3));
  EXPECT_FLOAT_EQ(object->localScale().x, 1.0f) << "another character's bar is back to its default at once";
}

}  // namespace
}  // namespace LeaderboardTests
