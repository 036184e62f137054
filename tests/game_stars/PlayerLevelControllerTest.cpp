#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace {

// Levels of 0-9, 10-29 and 30-59 stars.
class PlayerLevelControllerTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator.Init();
    locator.Register(&globalData);
    table.levelsData = {{1, 10, 0, ""}, {2, 30, 10, ""}, {3, 60, 30, ""}};
    level = Engine::GameObject::Create("Player")->AddComponent<Core::Stars::PlayerLevelController>();
    level->SetLevelTable(&table);
  }
  Infrastructure::Services::ServiceLocator locator;
  Infrastructure::Services::GlobalData globalData;
  Core::Stars::LevelUpData table;
  Engine::Ptr<Core::Stars::PlayerLevelController> level;
};

TEST_F(PlayerLevelControllerTest, StarsGoToTheSavedBufferAndTheBufferMovesIntoTheProgressAtTheNextCredit) {
  struct Step {
    int credit, progress, buffer, level;
    bool proceed;
  };
  const Step steps[] = {
      {0, 0, 0, 1, false},   // nothing to credit
      {4, 0, 4, 1, false},
      {7, 4, 7, 1, true},    // 4 + 7 reach the end of level 1
      {-3, 4, 7, 1, true},   // a negative credit changes nothing
      {25, 11, 25, 2, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.credit);
    level->AddProgressToBuffer(s.credit);
    EXPECT_EQ(level->CurrentProgress(), s.progress);
    EXPECT_EQ(level->BufferedStars(), s.buffer);
    EXPECT_EQ(level->CurrentLevel(), s.level);
    EXPECT_EQ(level->IsLevelUpProceed(), s.proceed);
  }
  EXPECT_EQ(store->GetString("SavedStars"), R"({"currentValue":25,"uniqueID":"SavedStars"})");
  EXPECT_NE(store->GetString("player_level_data").find(R"("progress":11)"), std::string::npos);
  level->saveData.progress = 99;
  EXPECT_EQ(level->CurrentLevel(), 1) << "past the table: level 1";
}

}  // namespace
