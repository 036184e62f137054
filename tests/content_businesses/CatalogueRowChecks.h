#pragma once
// What every business of the catalogue that has a location is given: a star requirement that
// starts a level, its city area at its price, an income table of three levels and one reward in
// each of the completion tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/Businesses.h"
#include "content/Progression.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/CompletedBusinessRewardsData.h"
#include "game/Core/Stars/LevelUpData.h"

namespace ContentTest {

inline void ExpectCataloguedForSale(const Core::Businesses::BusinessData& business, const std::string& cityArea,
                                    uint64_t price) {
  SCOPED_TRACE(business.uniqueID);
  Core::Stars::LevelUpData levels;
  Content::FillLevelUpData(levels);
  const auto* level = levels.GetDataForProgress(business.requiredStars);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->minProgress, business.requiredStars) << "the requirement starts a level";
  ASSERT_TRUE(business.spendAreaData);
  EXPECT_EQ(business.spendAreaData->uniqueID, cityArea);
  EXPECT_EQ(business.OpenCost(), price);
  ASSERT_TRUE(business.incomeData);
  EXPECT_EQ(business.incomeData->data.size(), 3u);

  Core::Businesses::BusinessesService service;
  Content::FillBusinessesService(service);
  const auto& tables = *service.completedBusinessRewardsData;
  for (const auto* table : {&tables.rewardsData, &tables.rewardsDataWithDemand}) {
    int rows = 0;
    for (const auto& row : *table)
      if (row.locationKey == business.locationKey) rows += row.consumableItems.empty() ? 0 : 1;
    EXPECT_EQ(rows, 1);
  }
}

}  // namespace ContentTest
