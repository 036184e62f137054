#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LocationSceneFixture.h"
#include "ShippedConfig.h"
#include "content/Businesses.h"
#include "content/Cinema.h"
#include "content/Content.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "content/Items.h"
#include "content/Progression.h"
#include "engine/core/Core.h"
#include "engine/core/Scene.h"
#include "game/Core/Businesses/CompletedBusinessRewardsData.h"
#include "game/Core/Businesses/RemoteTableText.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/IncomeHoldersLimits.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Locations/CN_Cinema/CN_PopcornMachine.h"
#include "game/Core/Locations/CN_Cinema/CN_SodaProduceMachine.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaRemoteJSONConfig.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::AllBusinessesData;
using Core::Businesses::BusinessData;
using Core::Businesses::SpendArea;

using ContentTest::ShippedGameConfig;

class CinemaContentTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Content::FillAllBusinessesData(catalogue);
  }
  const BusinessData* Cinema() const {
    for (const auto& b : catalogue.businesses)
      if (b->locationKey == LocationKey::CN_Cinema) return b.get();
    return nullptr;
  }
  AllBusinessesData catalogue;
};

TEST_F(CinemaContentTest, TheCinemaIsCataloguedOpenInTheNewSlotWithALevelStartAPriceAnIncomeTableAndARewardEach) {
  const BusinessData* cinema = Cinema();
  ASSERT_TRUE(cinema);
  EXPECT_EQ(cinema->uniqueID, "CT_building_CN");
  EXPECT_EQ(cinema->cityPlacementKey, CityPlacementKey::Placement_11);
  EXPECT_TRUE(cinema->isEnableBusiness);
  Core::Stars::LevelUpData levels;
  Content::FillLevelUpData(levels);
  const auto* level = levels.GetDataForProgress(cinema->requiredStars);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->minProgress, cinema->requiredStars) << "the requirement starts a level";
  ASSERT_TRUE(cinema->spendAreaData);
  EXPECT_EQ(cinema->spendAreaData->uniqueID, "CT_SA_building_CN");
  EXPECT_EQ(cinema->OpenCost(), 6000u);
  ASSERT_TRUE(cinema->incomeData);
  EXPECT_EQ(cinema->incomeData->data.size(), 3u);
  EXPECT_EQ(&Content::CinemaBusinessData(), cinema);

  Core::Businesses::BusinessesService service;
  Content::FillBusinessesService(service);
  const auto& tables = *service.completedBusinessRewardsData;
  for (const auto* table : {&tables.rewardsData, &tables.rewardsDataWithDemand}) {
    int rows = 0;
    for (const auto& row : *table)
      if (row.locationKey == LocationKey::CN_Cinema) rows += row.consumableItems.empty() ? 0 : 1;
    EXPECT_EQ(rows, 1);
  }
}

TEST_F(CinemaContentTest, TheShippedTablesPriceEveryCinemaAreaAsAuthoredAndLimitItsPiles) {
  const RemoteGameConfig game = ShippedGameConfig();
  ContentTest::ExpectShippedRows(game, "CN_Cinema", LocationKey::CN_Cinema, Content::CinemaAreaIds(), Content::CinemaAreaData, Content::kCinemaPileLimit);
}

// The cinema built in a world with the services a location reads.
using CinemaSceneTest = ContentTests::VenueSceneTest<&Content::RegisterCinema>;

TEST_F(CinemaSceneTest, TheCinemaOpensWithItsHallAreaHoldingOnlyItsOwnAreas) {
  ASSERT_TRUE(Engine::SceneManager::IsRegistered(Content::kCinemaScene));
  EXPECT_EQ(Content::CinemaLocationData().sceneBuildName, Content::kCinemaScene);
  Orvanta::remoteConfig() = ShippedGameConfig();
  Engine::SceneManager::LoadScene(Content::kCinemaScene);
  Step(2);
  auto* progress = Core::Locations::ProgressManager::Current();
  ASSERT_TRUE(progress);
  std::set<std::string> held;
  for (const auto& area : Engine::FindObjectsOfType<SpendArea>(true)) held.insert(area->ID());
  EXPECT_EQ(held, std::set<std::string>(Content::CinemaAreaIds().begin(), Content::CinemaAreaIds().end()));
  std::vector<std::string> open;
  for (const auto& area : progress->GetActiveSpendAreas()) open.push_back(area->ID());
  EXPECT_EQ(open, std::vector<std::string>{Content::kCinemaAreaHall});
  EXPECT_EQ(globalData.saveData->lastLocation.value(), LocationKey::CN_Cinema);

  // The machines make what the chairs ask for: the popcorn machine for all six, the soda machine for
  // the second row's three.
  auto popcorn = Engine::FindObjectsOfType<Core::Interactable::CN_PopcornMachine>(true);
  auto soda = Engine::FindObjectsOfType<Core::Interactable::CN_SodaProduceMachine>(true);
  ASSERT_EQ(popcorn.size(), 1u);
  ASSERT_EQ(soda.size(), 1u);
  EXPECT_EQ(Engine::FindObjectsOfType<Core::Interactable::ChainedInteractablePlace>(true).size(), 6u);
  EXPECT_EQ(popcorn.front()->receptCheckPlaces.size(), 6u);
  EXPECT_EQ(soda.front()->receptCheckPlaces.size(), 3u);
}

}  // namespace
