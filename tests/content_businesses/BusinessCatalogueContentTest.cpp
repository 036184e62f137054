#include <gtest/gtest.h>

#include <string>

#include "content/Businesses.h"
#include "engine/core/Core.h"
#include "engine/data/Json.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::AllBusinessesData;

class BusinessCatalogueContentTest : public TestSupport::WorldTest {};

TEST_F(BusinessCatalogueContentTest, EveryFrozenRowNamesACataloguedBusinessInItsSlotAndOnlyTheBuiltBusinessesAreOpen) {
  AllBusinessesData catalogue;
  Content::FillAllBusinessesData(catalogue);
  Core::Businesses::AllSpendAreaData areas;
  Content::FillAllSpendAreaData(areas);
  areas.OnServiceCreated();
  AllBusinessesData::RemoteData frozen;
  ASSERT_TRUE(Engine::RecordJson::FromJsonOverwrite(Infrastructure::Services::GlobalData::kRemoteBusinessFreezeDefault, frozen));
  // The zoo's two businesses, bought by their buildings made of parts, have no frozen row; nor has
  // the hospital, the cinema or the jewelry store, catalogued after the rows were frozen.
  size_t sold = 0;
  for (const auto& b : catalogue.businesses)
    sold += b->locationKey == LocationKey::Z1_Zoo_Part_1 || b->locationKey == LocationKey::Z1_Zoo_Part_2 ||
                    b->locationKey == LocationKey::HS_Hospital || b->locationKey == LocationKey::CN_Cinema ||
                    b->locationKey == LocationKey::JS_JewerlyStore
                ? 0
                : 1;
  ASSERT_EQ(catalogue.businesses.size(), sold + 5);
  ASSERT_EQ(frozen.businessesRemote.size(), sold);
  for (const auto& row : frozen.businessesRemote) {
    SCOPED_TRACE(row.businessUniqueID);
    const Core::Businesses::BusinessData* match = nullptr;
    for (const auto& b : catalogue.businesses)
      if (b->uniqueID == row.businessUniqueID) match = b.get();
    ASSERT_TRUE(match);
    EXPECT_EQ(match->cityPlacementKey, row.cityPlacementKey);
    EXPECT_EQ(match->requiredStars, row.requiredStars);
    EXPECT_EQ(match->isEnableBusiness, row.businessUniqueID == "CT_building_H1" || row.businessUniqueID == "CT_building_C1" ||
                                           row.businessUniqueID == "CT_building_PO" ||
                                           row.businessUniqueID == "CT_building_BS" ||
                                           row.businessUniqueID == "CT_building_CN" ||
                                           row.businessUniqueID == "CT_building_GS" ||
                                           row.businessUniqueID == "CT_building_RS" ||
                                           row.businessUniqueID == "CT_building_CF" ||
                                           row.businessUniqueID == "CT_building_CS" ||
                                           row.businessUniqueID == "CT_Helicopter");
    ASSERT_TRUE(match->spendAreaData);
    EXPECT_EQ(Core::Businesses::AllSpendAreaData::GetSpendAreaData(match->spendAreaData->uniqueID), match->spendAreaData.get());
  }
  const auto& truck = *catalogue.businesses.front();
  EXPECT_EQ(truck.locationKey, LocationKey::H1_HotDog_Truck);
  EXPECT_EQ(truck.spendAreaData->uniqueID, "CT_SA_building_H1") << "the default current spend area";
  EXPECT_EQ(truck.OpenCost(), 120u) << "a new game's money buys it and the truck's first area";
  ASSERT_TRUE(truck.incomeData);
  EXPECT_FALSE(truck.incomeData->data.empty());
}

}  // namespace
