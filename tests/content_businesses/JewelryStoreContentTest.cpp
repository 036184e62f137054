#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LocationSceneFixture.h"
#include "CatalogueRowChecks.h"
#include "ShippedConfig.h"
#include "content/Businesses.h"
#include "content/HotDogTruck.h"
#include "content/JewelryStore.h"
#include "engine/core/Core.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/IncomeHoldersLimits.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/Helper/GroupProduceMachine/ProduceMachineGroup.h"
#include "game/Core/Locations/JS_Jewelry/JS_Foundry_ProduceMachine.h"
#include "game/Core/Locations/JS_Jewelry/JS_Form_ProduceMachine.h"
#include "game/Core/Locations/JS_Jewelry/JS_Jewelry_ProduceMachine.h"
#include "game/Core/Locations/JS_Jewelry/JS_Miner_ProduceMachine.h"
#include "game/Core/Locations/JS_Jewelry/JS_Polish_ProduceMachine.h"
#include "game/Core/Locations/ProgressManager.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::AllBusinessesData;
using Core::Businesses::BusinessData;
using Core::Businesses::SpendArea;
using ContentTest::ShippedGameConfig;
namespace JS = Core::Locations::JS_Jewelry;

class JewelryStoreContentTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Content::FillAllBusinessesData(catalogue);
  }
  const BusinessData* Store() const {
    for (const auto& b : catalogue.businesses)
      if (b->locationKey == LocationKey::JS_JewerlyStore) return b.get();
    return nullptr;
  }
  AllBusinessesData catalogue;
};

TEST_F(JewelryStoreContentTest, TheStoreIsCataloguedOpenInTheNewSlotWithALevelStartAPriceAnIncomeTableAndARewardEach) {
  const BusinessData* store = Store();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->uniqueID, "CT_building_JS");
  EXPECT_EQ(store->cityPlacementKey, CityPlacementKey::Placement_12);
  EXPECT_TRUE(store->isEnableBusiness);
  for (const auto& other : catalogue.businesses) {
    if (other.get() == store) continue;
    EXPECT_NE(other->cityPlacementKey, store->cityPlacementKey) << other->uniqueID;
  }
  ContentTest::ExpectCataloguedForSale(*store, "CT_SA_building_JS", 8000);
  EXPECT_EQ(&Content::JewelryStoreBusinessData(), store);
}

TEST_F(JewelryStoreContentTest, TheShippedRowsSayWhatTheCatalogueSaysPriceEveryAreaAsAuthoredAndLimitItsPiles) {
  const RemoteGameConfig game = ShippedGameConfig();
  ASSERT_TRUE(game.BusinessesData);
  AllBusinessesData::RemoteData shipped;
  ASSERT_TRUE(Engine::RecordJson::FromJsonOverwrite(*game.BusinessesData, shipped));
  int rows = 0;
  for (const auto& row : shipped.businessesRemote) {
    if (row.businessUniqueID != "CT_building_JS") continue;
    ++rows;
    EXPECT_EQ(row.cityPlacementKey, Store()->cityPlacementKey);
    EXPECT_EQ(row.requiredStars, Store()->requiredStars);
    EXPECT_EQ(row.isEnableBusiness, Store()->isEnableBusiness);
  }
  EXPECT_EQ(rows, 1);

  ContentTest::ExpectShippedRows(game, "JS_JewerlyStore", LocationKey::JS_JewerlyStore, Content::JewelryAreaIds(), Content::JewelryAreaData, Content::kJewelryPileLimit);
}

// The store built in a world with the services a location reads.
using JewelryStoreSceneTest = ContentTests::VenueSceneTest<&Content::RegisterJewelryStore>;

TEST_F(JewelryStoreSceneTest, TheStoreOpensWithItsWorkshopAreaAndItsLineWiredFromTheCountersBackToTheMine) {
  EXPECT_EQ(Content::JewelryStoreLocationData().sceneBuildName, Content::kJewelryScene);
  LoadOpeningWith(Content::kJewelryScene, Content::JewelryAreaIds(), Content::kJewelryAreaWorkshop,
                  LocationKey::JS_JewerlyStore);
  ASSERT_FALSE(HasFatalFailure());

  // Each machine once, but the foundry twice; the two foundries and the press make one group that
  // the workbench asks, the polisher answers the four places at the counters.
  auto groups = Engine::FindObjectsOfType<Core::Interactable::ProduceMachineGroup>(true);
  auto foundries = Engine::FindObjectsOfType<JS::JS_Foundry_ProduceMachine>(true);
  auto presses = Engine::FindObjectsOfType<JS::JS_Form_ProduceMachine>(true);
  auto benches = Engine::FindObjectsOfType<JS::JS_Jewelry_ProduceMachine>(true);
  auto polishers = Engine::FindObjectsOfType<JS::JS_Polish_ProduceMachine>(true);
  ASSERT_EQ(groups.size(), 1u);
  ASSERT_EQ(foundries.size(), 2u);
  ASSERT_EQ(presses.size(), 1u);
  ASSERT_EQ(benches.size(), 1u);
  ASSERT_EQ(polishers.size(), 1u);
  EXPECT_EQ(Engine::FindObjectsOfType<JS::JS_Miner_ProduceMachine>(true).size(), 1u);
  EXPECT_EQ(groups.front()->produceMachines_Group.size(), 3u) << "every member works in the group's lifecycle";
  EXPECT_EQ(groups.front()->receptCheckPlaces, std::vector<Engine::Ptr<Engine::GameObject>>{benches.front()->gameObject()});
  for (const auto& foundry : foundries)
    EXPECT_EQ(foundry->receptCheckPlaces, std::vector<Engine::Ptr<Engine::GameObject>>{groups.front()->gameObject()});
  EXPECT_EQ(benches.front()->receptCheckPlaces, std::vector<Engine::Ptr<Engine::GameObject>>{polishers.front()->gameObject()});
  EXPECT_EQ(Engine::FindObjectsOfType<Core::Interactable::ChainedInteractablePlace>(true).size(), 4u);
  EXPECT_EQ(polishers.front()->receptCheckPlaces.size(), 4u);
}

}  // namespace
