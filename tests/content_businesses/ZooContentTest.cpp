#include <gtest/gtest.h>

#include <string>

#include "content/Businesses.h"
#include "content/Content.h"
#include "content/Progression.h"
#include "content/Zoo.h"
#include "game/Core/BuildSystem/PartialBusinessBuilding.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/BusinessesService.h"
#include "game/Core/Businesses/CompletedBusinessRewardsData.h"
#include "game/Core/Stars/LevelUpData.h"
#include "sdk/OrvantaRemoteJSONConfig.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::BuildSystem::PartialBusinessBuilding;

class ZooContentTest : public TestSupport::WorldTest {};

TEST_F(ZooContentTest, BothZooBusinessesAreCataloguedEnabledInTheirSlotsWithAnIncomeTableALevelStartAndARewardEach) {
  Core::Businesses::AllBusinessesData catalogue;
  Content::FillAllBusinessesData(catalogue);
  Core::Stars::LevelUpData levels;
  Content::FillLevelUpData(levels);
  Core::Businesses::BusinessesService service;
  Content::FillBusinessesService(service);
  struct Case {
    LocationKey key;
    CityPlacementKey slot;
  };
  for (const Case& c : {Case{LocationKey::Z1_Zoo_Part_1, CityPlacementKey::Placement_Zoo_1},
                        Case{LocationKey::Z1_Zoo_Part_2, CityPlacementKey::Placement_Zoo_2}}) {
    SCOPED_TRACE(ToString(c.key));
    const Core::Businesses::BusinessData* zoo = nullptr;
    for (const auto& b : catalogue.businesses)
      if (b->locationKey == c.key) zoo = b.get();
    ASSERT_TRUE(zoo);
    EXPECT_EQ(zoo->cityPlacementKey, c.slot);
    EXPECT_TRUE(zoo->isEnableBusiness) << "its building leads to its location";
    ASSERT_TRUE(zoo->incomeData);
    EXPECT_FALSE(zoo->incomeData->data.empty());
    const auto* level = levels.GetDataForProgress(zoo->requiredStars);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->minProgress, zoo->requiredStars) << "the requirement starts a level";
    EXPECT_EQ(Content::ZooRequiredStars(c.key), zoo->requiredStars);
    bool rewarded = false;
    for (const auto& row : service.completedBusinessRewardsData->rewardsData)
      rewarded |= row.locationKey == c.key && !row.consumableItems.empty();
    EXPECT_TRUE(rewarded);
  }
}

TEST_F(ZooContentTest, TheShippedPartTableRepeatsTheAuthoredRowsAndEveryPartsAreaIsKnown) {
  auto config = OrvantaSpace::ReadRemoteConfigText<OrvantaSpace::OrvantaRemoteJSONConfig>(Content::EmbeddedRemoteConfig());
  ASSERT_TRUE(config && config->game_config && config->game_config->ZooBuildingData);
  PartialBusinessBuilding::RemoteData shipped;
  ASSERT_TRUE(Engine::RecordJson::FromJsonOverwrite(*config->game_config->ZooBuildingData, shipped));
  Core::Businesses::AllSpendAreaData areas;
  Content::FillAllSpendAreaData(areas);
  areas.OnServiceCreated();
  size_t rows = 0;
  for (LocationKey key : {LocationKey::Z1_Zoo_Part_1, LocationKey::Z1_Zoo_Part_2}) {
    const auto authored = Content::ZooPartRows(key);
    ASSERT_EQ(authored.size(), 2u);
    for (const auto& row : authored) {
      SCOPED_TRACE(row.uniqueID);
      ASSERT_LT(rows, shipped.buildingPartsData.size());
      const auto& remote = shipped.buildingPartsData[rows++];
      EXPECT_EQ(remote.uniqueID, row.uniqueID);
      EXPECT_EQ(remote.buildingTimeMinutes, row.buildingTimeMinutes);
      EXPECT_EQ(remote.skipTimeInMinutes, row.skipTimeInMinutes);
      EXPECT_EQ(remote.skipTimerCost, row.skipTimerCost);
      EXPECT_EQ(remote.useRvForSkip, row.useRvForSkip);
      EXPECT_GT(row.buildingTimeMinutes, 0);
      const auto& area = Content::ZooPartArea(row.uniqueID);
      EXPECT_GT(area.openCost, 0u);
      EXPECT_EQ(Core::Businesses::AllSpendAreaData::GetSpendAreaData(area.uniqueID), &area);
    }
  }
  EXPECT_EQ(rows, shipped.buildingPartsData.size());
}

}  // namespace
