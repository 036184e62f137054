#include <gtest/gtest.h>

#include "content/Progression.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Core/Stars/StarsSpawner.h"
#include "game/Core/StatsSystem/AllModifiersData.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/PlayerStatsHolder.h"
#include "test_support/WorldFixture.h"

namespace ProgressionContentTests {
namespace {

using ProgressionContentTest = TestSupport::WorldTest;

TEST_F(ProgressionContentTest, TheAuthoredTableRisesAndTheBonusesChangeTheStatsTheHeroReads) {
  Core::Stars::LevelUpData levels;
  Content::FillLevelUpData(levels);
  ASSERT_FALSE(levels.levelsData.empty());
  for (size_t i = 0; i < levels.levelsData.size(); ++i) {
    const auto& row = levels.levelsData[i];
    EXPECT_EQ(row.level, static_cast<int>(i) + 1);
    EXPECT_LT(row.minProgress, row.maxProgress) << row.level;
  }

  Core::StatsSystem::AllModifiersData all;
  Content::FillAllModifiersData(all);
  Core::StatsSystem::LevelModifiers::LevelModifiersController controller;
  Content::FillLevelModifiersController(controller);
  Core::StatsSystem::Stats::StatsHolders::PlayerStatsHolder loaded;
  Content::UsePlayerStatsOfTheRun(loaded);
  ASSERT_EQ(all.allStatsHolders.size(), 1u);
  ASSERT_EQ(controller.levelModifiersData.size(), 1u);
  const auto& line = controller.levelModifiersData[0];
  EXPECT_EQ(line.firstModifier->addToStat.get(), loaded.MoveSpeedStat());
  EXPECT_EQ(line.secondModifier->addToStat.get(), loaded.CarryingSlotCountStat());
  EXPECT_EQ(line.rvModifier->addToStat.get(), loaded.IncomeMultiplierStat());
  for (const auto* bonus : {line.firstModifier.get(), line.secondModifier.get(), line.rvModifier.get()})
    EXPECT_NE(all.GetModifier(bonus->modifierToAdd->uniqueID), nullptr) << "saved picks come back at load";
  ASSERT_FALSE(controller.defaultModifiersLine.empty());
  for (const auto& d : controller.defaultModifiersLine) EXPECT_TRUE(line.HasModifier(d.get()));
  EXPECT_FALSE(controller.uniqueID.empty());
}

TEST_F(ProgressionContentTest, ASpawnerHasAPointForEveryStarOfOneToFive) {
  Content::RegisterProgressionTemplates();
  auto owner = Engine::GameObject::Create("Upgradable");
  auto spawner = Content::AddStarsSpawner(*owner);
  EXPECT_TRUE(spawner->starPrefab);
  for (int count = 1; count <= 5; ++count) {
    int found = 0;
    for (const auto& pattern : spawner->positionPatterns)
      if (pattern.starsCount == count) {
        ++found;
        EXPECT_EQ(pattern.points.size(), static_cast<size_t>(count));
      }
    EXPECT_EQ(found, 1) << count;
  }
}

}  // namespace
}  // namespace ProgressionContentTests
