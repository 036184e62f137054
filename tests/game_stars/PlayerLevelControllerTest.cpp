/*
 * Checks how stars become progress and levels, with the controller, level table, save data and
 * level-up window working together. Stars wait in a saved buffer until they land through
 * AddProgress, or until a start or a location load credits them. The level follows from the
 * progress, and a change of level raises OnLevelChanged. The tests read the results from the
 * raised levels, the animator trigger, the window and the stored text.
 */
#include <gtest/gtest.h>

#include "StarsFixture.h"

namespace GameStarsTests {
namespace {

// Rows end at 3, 9, 20 and 40 stars.
using PlayerLevelControllerTest = StarsTest;

TEST_F(PlayerLevelControllerTest, TheLevelIsTheRowThatHoldsTheProgress) {
  InitPlayer();
  struct Case {
    int progress, level;
  };
  const Case cases[] = {{0, 1}, {2, 1}, {3, 2}, {8, 2}, {9, 3}, {19, 3}, {20, 4}, {39, 4},
                        // Past the table the player stays at the last level.
                        {40, 4}, {500, 4}};
  // Each row starts where the one before it ends, so 3, 9 and 20 already count for the next level.
  for (const Case& c : cases) {
    levels->SetCurrentProgress(c.progress);
    EXPECT_EQ(levels->CurrentLevel(), c.level) << c.progress;
    ASSERT_NE(levels->GetLevelData(), nullptr);
    EXPECT_EQ(levels->GetLevelData()->level, c.level);
  }
  EXPECT_EQ(store->GetString("player_level_data", "<none>"), "<none>") << "the setter does not save";
}

TEST_F(PlayerLevelControllerTest, LandedStarsCreditTheProgressAndLevelUpOnceWithEffects) {
  InitPlayer();
  SetBuffer(3);
  levels->AddProgress(1);
  EXPECT_EQ(Buffer(), 2) << "a landing takes one star off the buffer";
  EXPECT_EQ(levels->CurrentProgress(), 1);
  EXPECT_TRUE(levelsRaised.empty());
  EXPECT_FALSE(LevelUpPlayed());

  // From 1 to 12 passes two level ends: one level-up, to the level holding 12.
  levels->AddProgress(11);
  EXPECT_EQ(Buffer(), 0);
  EXPECT_EQ(levelsRaised, std::vector<int>{3});
  EXPECT_EQ(levels->LastLevel(), 3);
  EXPECT_TRUE(LevelUpPlayed());
  EXPECT_EQ(WindowLevel(), "3") << "the level-up window opens for the new level";
  EXPECT_EQ(levelUps->queuedWindows, 1);
  EXPECT_EQ(globalData->saveData->playerLevel.value(), 3);
  // The stored level stays 1 although level 3 is reached, so the progress is the part that tells
  // the level.
  EXPECT_EQ(store->GetString("player_level_data"), R"({"level":1,"progress":12})");
  EXPECT_TRUE(levels->IsLevelUpProceed()) << "for half a second after a level-up";
  // The two advances add up to 0.45 and 0.55, one on each side of the half second.
  Advance(0.45);
  EXPECT_TRUE(levels->IsLevelUpProceed());
  Advance(0.1);
  EXPECT_FALSE(levels->IsLevelUpProceed());
}

TEST_F(PlayerLevelControllerTest, BufferedStarsReachingTheLevelEndMeanALevelUpIsUnderWay) {
  InitPlayer();
  struct Step {
    int award, progress, buffer;
    bool proceed;
  };
  // The steps share one controller, so each starts from the buffer and progress the last one left.
  const Step steps[] = {
      {0, 0, 0, false},   // nothing awarded, nothing buffered
      {2, 0, 2, false},
      {-1, 0, 2, false},  // a negative award changes nothing
      {1, 2, 1, true},    // the earlier two are credited first; 2 + 1 reach the end of level 1
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.award);
    levels->AddProgressToBuffer(s.award);
    EXPECT_EQ(levels->CurrentProgress(), s.progress);
    EXPECT_EQ(Buffer(), s.buffer);
    EXPECT_EQ(levels->IsLevelUpProceed(), s.proceed);
  }
  EXPECT_EQ(store->GetString("SavedStars"), R"({"currentValue":1,"uniqueID":"SavedStars"})");
}

TEST_F(PlayerLevelControllerTest, StarsStillBufferedAtTheNextStartAreCreditedAndLevelUp) {
  InitPlayer();
  levels->AddProgressToBuffer(5);
  // Closing clears levelsRaised and boots a new player on the same store, so what is raised below
  // comes from the second run. The buffer stays at 5 until InitPlayer credits it.
  Reopen();
  EXPECT_EQ(Buffer(), 5);
  InitPlayer();
  EXPECT_EQ(levels->CurrentProgress(), 5);
  EXPECT_EQ(Buffer(), 0);
  EXPECT_EQ(levelsRaised, std::vector<int>{2});
  EXPECT_TRUE(LevelUpPlayed());
  EXPECT_EQ(levelUps->queuedWindows, 1) << "the level reached opens the level-up window";

  // Stars buffered during play and not landed are credited at the next location load.
  SetBuffer(2);
  // 5 + 2 gives 7, still inside level 2, which runs from 3 to 9.
  LoadLocation();
  EXPECT_EQ(levels->CurrentProgress(), 7);
  EXPECT_EQ(Buffer(), 0);
}

TEST_F(PlayerLevelControllerTest, SettersPutTheProgressAtTheStartOfTheLevel) {
  InitPlayer();
  // 25 lies in the row from 20 to 40, so the progress drops to that row's start, 20.
  levels->SetLevelStars(25, false);
  EXPECT_EQ(levels->CurrentProgress(), 20);
  EXPECT_EQ(levels->CurrentLevel(), 4);
  EXPECT_EQ(levelsRaised, std::vector<int>{4});
  EXPECT_FALSE(LevelUpPlayed());
  EXPECT_EQ(levelUps->queuedWindows, 0) << "no window without effects";
  EXPECT_EQ(store->GetString("player_level_data"), R"({"level":1,"progress":20})");

  // A level can also be set lower: level 2 starts at 3, and going down to it raises the event and
  // plays the effects when asked to.
  levels->SetLevel(2, true);
  EXPECT_EQ(levels->CurrentProgress(), 3);
  EXPECT_EQ(levelsRaised, (std::vector<int>{4, 2}));
  EXPECT_TRUE(LevelUpPlayed());
  EXPECT_EQ(WindowLevel(), "2");

  // Beyond the table: the last row, and no row that is not there.
  levels->SetLevelStars(900, false);
  EXPECT_EQ(levels->CurrentProgress(), 20);
  // Level 7 has no row, so the call leaves the progress at 20 and logs a warning.
  levels->SetLevel(7, false);
  EXPECT_EQ(levels->CurrentProgress(), 20);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no level 7"));
}

TEST_F(PlayerLevelControllerTest, PastTheLastRowNoLevelUpIsForced) {
  // Written before InitPlayer, so the controller starts from 38 stars, already on the last level.
  store->SetString("player_level_data", R"({"level":1,"progress":38})");
  InitPlayer();
  // 38 + 5 passes the table's end at 40, but the level was 4 before and stays 4, so nothing is
  // raised.
  levels->AddProgress(5);
  EXPECT_EQ(levels->CurrentProgress(), 43);
  EXPECT_EQ(levels->CurrentLevel(), 4);
  EXPECT_TRUE(levelsRaised.empty());
  EXPECT_FALSE(levels->IsLevelUpProceed());
  levels->AddProgress(1);
  LoadLocation();
  Reopen();
  InitPlayer();
  EXPECT_EQ(levels->CurrentProgress(), 44) << "validations keep the progress";
  EXPECT_TRUE(levelsRaised.empty());
  EXPECT_EQ(levelUps->queuedWindows, 0);
}

TEST_F(PlayerLevelControllerTest, AProgressPastTheTableFromAnEarlierLevelGoesToTheLastLevelOnce) {
  // 10 stars are level 3. Adding 100 gives 110, past the table, which raises level 4 once; the
  // next star finds the level already there.
  store->SetString("player_level_data", R"({"level":1,"progress":10})");
  InitPlayer();
  levels->AddProgress(100);
  EXPECT_EQ(levelsRaised, std::vector<int>{4});
  levels->AddProgress(1);
  EXPECT_EQ(levelsRaised, std::vector<int>{4});
}

}  // namespace
}  // namespace GameStarsTests
