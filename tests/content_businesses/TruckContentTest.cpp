#include <gtest/gtest.h>

#include "LocationSceneFixture.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ShippedConfig.h"
#include "content/BeautySalon.h"
#include "content/Businesses.h"
#include "content/Content.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "content/Items.h"
#include "content/Progression.h"
#include "game/Core/Stars/LevelUpData.h"
#include "engine/core/Core.h"
#include "engine/core/Scene.h"
#include "game/Core/Businesses/CompletedBusinessRewardsData.h"
#include "game/Core/Businesses/RemoteTableText.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/BusinessIncomeService.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Income/IncomeHoldersLimits.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "engine/nav/NavMesh.h"
#include "game/Core/Locations/BS_BeautySalon/BS_UndressingSpot.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaRemoteJSONConfig.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::AllBusinessesData;
using Core::Businesses::SpendArea;

using ContentTest::ShippedGameConfig;

class TruckContentTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Content::FillAllBusinessesData(catalogue);
  }
  AllBusinessesData catalogue;
};

TEST_F(TruckContentTest, TheLevelTableCoversEveryRequiredStarsOfTheCatalogueAndTheRemoteRows) {
  Core::Stars::LevelUpData levels;
  Content::FillLevelUpData(levels);
  for (const auto& b : catalogue.businesses) {
    EXPECT_TRUE(levels.GetDataForProgress(b->requiredStars)) << b->uniqueID;
    // The unlock comes as the level that starts at the required stars begins.
    if (b->requiredStars > 0) {
      EXPECT_EQ(levels.GetDataForProgress(b->requiredStars)->minProgress, b->requiredStars) << b->uniqueID;
    }
  }
  AllBusinessesData::RemoteData remote;
  ASSERT_TRUE(Engine::RecordJson::FromJsonOverwrite(*ShippedGameConfig().BusinessesData, remote));
  for (const auto& row : remote.businessesRemote)
    EXPECT_TRUE(levels.GetDataForProgress(row.requiredStars)) << row.businessUniqueID;
}

TEST_F(TruckContentTest, TheShippedSectionsSayWhatTheContentAuthors) {
  const RemoteGameConfig game = ShippedGameConfig();

  // The businesses rows repeat the catalogue: same slot, same stars, enabled alike.
  AllBusinessesData::RemoteData remote;
  ASSERT_TRUE(game.BusinessesData && Engine::RecordJson::FromJsonOverwrite(*game.BusinessesData, remote));
  ASSERT_EQ(remote.businessesRemote.size(), catalogue.businesses.size());
  for (size_t i = 0; i < remote.businessesRemote.size(); ++i) {
    const auto& row = remote.businessesRemote[i];
    const auto& b = *catalogue.businesses[i];
    SCOPED_TRACE(row.businessUniqueID);
    EXPECT_EQ(row.businessUniqueID, b.uniqueID);
    EXPECT_EQ(row.cityPlacementKey, b.cityPlacementKey);
    EXPECT_EQ(row.requiredStars, b.requiredStars);
    EXPECT_EQ(row.isEnableBusiness, b.isEnableBusiness);
  }

  // The price table has a full row for every area of the truck, with the authored price.
  ASSERT_TRUE(game.SpendAreaOpenCost);
  const auto priced = ContentTest::PricedAsAuthored(*game.SpendAreaOpenCost, "H1_HotDog_Truck", Content::TruckAreaData);
  EXPECT_EQ(priced, std::set<std::string>(Content::TruckAreaIds().begin(), Content::TruckAreaIds().end()));
  const auto salonPriced = ContentTest::PricedAsAuthored(*game.SpendAreaOpenCost, "BS_Beauty_Salon", Content::SalonAreaData);
  EXPECT_EQ(salonPriced, std::set<std::string>(Content::SalonAreaIds().begin(), Content::SalonAreaIds().end()));

  // The truck's piles have their limit, and business income is on.
  ASSERT_TRUE(game.IncomeHoldersLimitsData);
  Core::Income::IncomeHoldersLimits::Initialize(*game.IncomeHoldersLimitsData);
  EXPECT_EQ(Core::Income::IncomeHoldersLimits::GetLimits(LocationKey::H1_HotDog_Truck), Content::kTruckPileLimit);
  EXPECT_EQ(Core::Income::IncomeHoldersLimits::GetLimits(LocationKey::BS_Beauty_Salon), Content::kSalonPileLimit);
  Core::Income::BusinessIncomeService::RemoteData income;
  ASSERT_TRUE(game.BusinessesIncomeData);
  income.SetJson(*game.BusinessesIncomeData, income);
  EXPECT_TRUE(income.isEnabled);
  Core::Income::IncomeHoldersLimits::Reset();
}

TEST_F(TruckContentTest, EveryBusinessHasACompletionRewardInBothTables) {
  Core::Businesses::BusinessesService service;
  Content::FillBusinessesService(service);
  ASSERT_TRUE(service.completedBusinessRewardsData);
  const auto& tables = *service.completedBusinessRewardsData;
  for (const auto* table : {&tables.rewardsData, &tables.rewardsDataWithDemand})
    for (const auto& b : catalogue.businesses) {
      auto row = std::find_if(table->begin(), table->end(), [&](const auto& r) { return r.locationKey == b->locationKey; });
      ASSERT_NE(row, table->end()) << b->uniqueID;
      EXPECT_FALSE(row->consumableItems.empty()) << b->uniqueID;
    }
}

// The truck built in a world with the services a location reads.
using TruckSceneTest = ContentTests::VenueSceneTest<&Content::RegisterBeautySalon>;

TEST_F(TruckSceneTest, TheTruckOpensWithItsFirstAreaAndItsGraphNamesOnlyItsOwnAreas) {
  ASSERT_TRUE(Engine::SceneManager::IsRegistered(Content::kTruckScene));
  EXPECT_EQ(Content::HotDogTruckLocationData().sceneBuildName, Content::kTruckScene);
  // The truck loads under the shipped configuration, whose price table leaves every area as authored.
  std::vector<std::pair<uint64_t, float>> authored;
  for (const auto& id : Content::TruckAreaIds())
    authored.emplace_back(Content::TruckAreaData(id).openCost, Content::TruckAreaData(id).moneyCasePercent);
  Orvanta::remoteConfig() = ShippedGameConfig();
  Engine::SceneManager::LoadScene(Content::kTruckScene);
  Step(2);
  for (size_t i = 0; i < authored.size(); ++i) {
    const auto& data = Content::TruckAreaData(Content::TruckAreaIds()[i]);
    EXPECT_EQ(data.openCost, authored[i].first) << data.uniqueID;
    EXPECT_FLOAT_EQ(data.moneyCasePercent, authored[i].second) << data.uniqueID;
  }
  auto* progress = Core::Locations::ProgressManager::Current();
  ASSERT_TRUE(progress);
  std::set<std::string> held;
  for (const auto& area : Engine::FindObjectsOfType<SpendArea>(true)) held.insert(area->ID());
  EXPECT_EQ(held, std::set<std::string>(Content::TruckAreaIds().begin(), Content::TruckAreaIds().end()));
  for (const auto& id : Content::TruckAreaIds()) {
    SCOPED_TRACE(id);
    const auto& data = Content::TruckAreaData(id);
    for (const auto* links : {&data.nextAreas, &data.prewAreas})
      for (const auto& linked : *links) EXPECT_TRUE(held.count(linked->uniqueID)) << linked->uniqueID;
  }
  std::vector<std::string> open;
  for (const auto& area : progress->GetActiveSpendAreas()) open.push_back(area->ID());
  EXPECT_EQ(open, std::vector<std::string>{Content::kTruckAreaTruck});
  EXPECT_LE(Content::TruckAreaData(Content::kTruckAreaTruck).openCost, 50u) << "bought with a new game's money";
  EXPECT_EQ(globalData.saveData->lastLocation.value(), LocationKey::H1_HotDog_Truck);
}

TEST_F(TruckSceneTest, EveryPileSpotLiesOnTheGroundTheHeroWalksFromItsArrival) {
  Engine::SceneManager::LoadScene(Content::kTruckScene);
  Step(2);
  auto arrival = Engine::FindObjectsOfType<Core::Locations::PlayerSpawnpoint>(true);
  ASSERT_FALSE(arrival.empty());
  const Engine::Vector3 from = arrival.front()->transform()->position();
  int spots = 0;
  for (const auto& pile : Engine::FindObjectsOfType<Core::Income::IncomeHolder>(true))
    for (const auto& slot : pile->slots) {
      SCOPED_TRACE(slot->gameObject()->name());
      const Engine::Vector3 spot = slot->transform()->position();
      Engine::NavMeshPath path;
      ASSERT_TRUE(Engine::NavMesh::CalculatePath(from, spot, Engine::NavMesh::AllAreas, path));
      EXPECT_EQ(path.status, Engine::NavMeshPathStatus::PathComplete);
      ASSERT_FALSE(path.corners.empty());
      Engine::Vector3 end = path.corners.back() - spot;
      end.y = 0.0f;
      EXPECT_LT(Engine::Magnitude(end), 0.05f) << "the path ends on the spot, not beside it";
      ++spots;
    }
  EXPECT_EQ(spots, (4 + 2) * 8) << "four tables and the two seats their upgrades add, eight bills each";
}

// The salon, bought later, in the same world: its hall is for sale, and the stations the undressing
// spot sends its customers to are the four tables of the two treatments it draws.
TEST_F(TruckSceneTest, TheSalonOpensWithItsHallAndItsSpotKnowsEveryStationOfItsTreatments) {
  ASSERT_TRUE(Engine::SceneManager::IsRegistered(Content::kSalonScene));
  EXPECT_EQ(Content::BeautySalonLocationData().locationKey, LocationKey::BS_Beauty_Salon);
  Orvanta::remoteConfig() = ShippedGameConfig();
  Engine::SceneManager::LoadScene(Content::kSalonScene);
  Step(2);
  std::set<std::string> held;
  for (const auto& area : Engine::FindObjectsOfType<SpendArea>(true)) held.insert(area->ID());
  EXPECT_EQ(held, std::set<std::string>(Content::SalonAreaIds().begin(), Content::SalonAreaIds().end()));
  std::vector<std::string> open;
  for (const auto& area : Core::Locations::ProgressManager::Current()->GetActiveSpendAreas()) open.push_back(area->ID());
  EXPECT_EQ(open, std::vector<std::string>{Content::kSalonAreaHall});

  auto spot = Engine::FindObjectOfType<Core::Interactable::BS_UndressingSpot>(true);
  ASSERT_TRUE(spot);
  std::multiset<ItemType> treatments;
  for (const auto& [place, tag] : spot->NextPlaceActions()) treatments.insert(tag->WorkActorType());
  EXPECT_EQ(treatments, (std::multiset<ItemType>{ItemType::MassageCharacter, ItemType::MassageCharacter,
                                                 ItemType::SolariumCharacter, ItemType::SolariumCharacter}));
  for (const auto& part : spot->visualSettings) EXPECT_TRUE(part.sprite) << ToString(part.actorActionType);
  EXPECT_EQ(globalData.saveData->lastLocation.value(), LocationKey::BS_Beauty_Salon);
}

}  // namespace
