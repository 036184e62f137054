/*
 * Checks the level table: looking rows up by progress and by number, exporting it as text,
 * replacing it from a remote CSV, and correcting a player's stars by the business rules. The tests
 * drive the table that the base fixture boots, here with rows ending at 3, 9 and 20. Calling
 * OnServiceCreated again makes the table take in changed input, either the remote CSV or a new
 * list of rules.
 */
#include <gtest/gtest.h>

#include <string>

#include "StarsFixture.h"

namespace GameStarsTests {
namespace {

// Writes each row as level:title:min-max with a space after it, so the expected strings end in a
// space too, as in "1:L1:0-3 ".
std::string Describe(const std::vector<LevelData>& rows) {
  std::string text;
  for (const auto& r : rows)
    text += std::to_string(r.level) + ":" + r.title + ":" + std::to_string(r.minProgress) + "-" + std::to_string(r.maxProgress) + " ";
  return text;
}

class LevelUpDataTest : public StarsTest {
 protected:
  // Boot calls this during SetUp, so the three rows are in place before a test body runs.
  std::vector<LevelData> Table() const override { return Rows({3, 9, 20}); }
  // The service as it is created with the remote table given.
  void CreateWithRemote(const std::string& csv) {
    // Set before the call below, which is where the table reads it.
    Orvanta::remoteConfig().LevelUpDataCSV = csv;
    table->OnServiceCreated();
  }
};

TEST_F(LevelUpDataTest, RowsAreFoundByProgressAndByNumber) {
  EXPECT_EQ(Describe(table->levelsData), "1:L1:0-3 2:L2:3-9 3:L3:9-20 ");
  struct Case {
    int progress, level;
  };
  // A row holds its lower end but not its upper: 3 is already level 2, and 20, the end of the last
  // row, belongs to no row.
  for (const Case& c : {Case{0, 1}, Case{2, 1}, Case{3, 2}, Case{8, 2}, Case{9, 3}, Case{19, 3}}) {
    ASSERT_NE(table->GetDataForProgress(c.progress), nullptr) << c.progress;
    EXPECT_EQ(table->GetDataForProgress(c.progress)->level, c.level) << c.progress;
  }
  EXPECT_EQ(table->GetDataForProgress(20), nullptr) << "past the last row";
  EXPECT_EQ(table->GetDataForLevel(3)->maxProgress, 20);
  EXPECT_EQ(table->GetDataForLevel(4), nullptr);
  EXPECT_EQ(table->GetDataForLevel(0), nullptr);
  EXPECT_EQ(table->LevelsDataTable().size(), 3u);
  // The export separates rows with a backslash and the letter n, not with a real line feed.
  EXPECT_EQ(table->ParseDataToRemote(), "Level,Title,Stars\\n1,L1,3\\n2,L2,9\\n3,L3,20\\n");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Level,Title,Stars\\n1,L1,3"));
}

TEST_F(LevelUpDataTest, ARemoteTableReplacesTheAuthoredOneRenumbered) {
  struct Case {
    const char* what;
    std::string csv;
    std::string rows;
    int skipped;
    bool refused;  // a remote table without a usable row
  };
  const Case cases[] = {
      {"levels renumbered whatever field 0 says", "Level,Title,Stars\n7,Rookie,5\nx,Pro,12\n9,Star,30",
       "1:Rookie:0-5 2:Pro:5-12 3:Star:12-30 ", 0, false},
      {"a final line feed and carriage returns", "Level,Title,Stars\r\n1,A,4\r\n2,B,10\r\n", "1:A:0-4 2:B:4-10 ", 0, false},
      {"short and non-numeric rows skipped", "Level,Title,Stars\n1,A,4\n2,B\n3,C,lots\n4,D,10\n\n",
       "1:A:0-4 2:D:4-10 ", 2, false},
      {"nothing usable: the authored table stays", "Level,Title,Stars\n1,A\n2,B,many\n", "1:L1:0-3 2:L2:3-9 3:L3:9-20 ", 2, true},
      {"only a header", "Level,Title,Stars", "1:L1:0-3 2:L2:3-9 3:L3:9-20 ", 0, true},
      {"empty: the authored table stays", "", "1:L1:0-3 2:L2:3-9 3:L3:9-20 ", 0, false},
  };
  for (const Case& c : cases) {
    // An accepted remote table overwrites levelsData, so each case starts again from the authored
    // rows and an empty log.
    table->levelsData = Table();
    log.Clear();
    CreateWithRemote(c.csv);
    EXPECT_EQ(Describe(table->levelsData), c.rows) << c.what;
    int skipped = 0;
    // Adds 1 for each log entry about a row that could not be used; the two blank line ends in the
    // third case add nothing.
    for (const auto& e : log.entries()) skipped += e.text.find("is not \"level,title,stars\"") != std::string::npos;
    EXPECT_EQ(skipped, c.skipped) << c.what;
    EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "LevelUpDataCSV has no usable row; the built-in level table stays."),
              c.refused)
        << c.what;
  }
}

TEST_F(LevelUpDataTest, TheFirstMatchingRuleSetsThePlayersStars) {
  InitPlayer();
  // Highest stars first once created; equal ones keep their order.
  table->businessLevelData = {{LocationKey::H1_HotDog_Truck, LocationKey::None, 3},
                              {LocationKey::H1_HotDog_Truck, LocationKey::CT_City, 9},
                              {LocationKey::CT_City, LocationKey::None, 9}};
  // Sorts the rules to 9, 9, 3; the two rules of 9 stay in the order they were listed.
  table->OnServiceCreated();
  table->SetLevelController(levels.get());
  EXPECT_EQ(table->businessLevelData[0].notPurchasedBusiness, LocationKey::CT_City);
  EXPECT_EQ(table->businessLevelData[1].completedBusiness, LocationKey::CT_City);
  EXPECT_EQ(table->businessLevelData[2].levelStarsOnCompleteBusiness, 3);

  EXPECT_FALSE(table->TryAdjustCurrentPlayerLevel()) << "nothing completed";
  globalData->saveData->completedBusinesses.Add(LocationKey::H1_HotDog_Truck);
  // With the truck completed and the city bought but not completed, the first rule of 9 fails
  // because the city is bought, the second because it is not completed, and the rule of 3 applies.
  // Progress 3 is the start of level 2.
  globalData->saveData->purchasedBusinesses.Add(LocationKey::CT_City);
  EXPECT_TRUE(table->IsPlayerLevelWrong(3));
  EXPECT_TRUE(table->TryAdjustCurrentPlayerLevel()) << "the rule of 3: the city is bought";
  EXPECT_EQ(levels->CurrentProgress(), 3);
  EXPECT_EQ(levelsRaised, std::vector<int>{2});
  EXPECT_FALSE(LevelUpPlayed()) << "a correction has no effects";
  EXPECT_FALSE(table->IsPlayerLevelWrong(3));
  EXPECT_FALSE(table->TryAdjustCurrentPlayerLevel()) << "already right";
}

}  // namespace
}  // namespace GameStarsTests
