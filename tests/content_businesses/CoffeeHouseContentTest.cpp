#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/Businesses.h"
#include "content/CoffeeHouse.h"
#include "content/Content.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "content/Items.h"
#include "content/VipVisitors.h"
#include "engine/core/Core.h"
#include "engine/core/Scene.h"
#include "engine/data/PreferenceStore.h"
#include "engine/nav/NavMesh.h"
#include "game/Core/Businesses/RemoteTableText.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Income/IncomeHoldersLimits.h"
#include "game/Core/Locations/C1_CoffeeHouse/C1_SitPlace.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Characters/Actors/VIP/VIPActorData.h"
#include "game/Core/Characters/Actors/VIP/VIPActorOfferTrigger.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"
#include "game/Core/RvPlacements/VIPActorSpawner.h"
#include "engine/core/World.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaRemoteJSONConfig.h"
#include "test_support/WorldFixture.h"
#include "LocationSceneFixture.h"
#include "ShippedConfig.h"

namespace {

using Core::Businesses::AllBusinessesData;
using Core::Businesses::SpendArea;

class CoffeeHouseContentTest : public ContentTests::VenueSceneTest<&Content::RegisterCoffeeHouse, &Content::RegisterVipVisitors> {
 protected:
  void TearDown() override {
    Core::Income::IncomeHoldersLimits::Reset();
    LocationSceneTest::TearDown();
  }
};

TEST_F(CoffeeHouseContentTest, TheShippedTablesPriceEveryAreaAsAuthoredAndLimitItsPiles) {
  const RemoteGameConfig game = ContentTest::ShippedGameConfig();
  ASSERT_TRUE(game.SpendAreaOpenCost);
  const auto priced = ContentTest::PricedAsAuthored(*game.SpendAreaOpenCost, "C1_Coffee_House", Content::CoffeeHouseAreaData);
  EXPECT_EQ(priced, std::set<std::string>(Content::CoffeeHouseAreaIds().begin(), Content::CoffeeHouseAreaIds().end()));
  ASSERT_TRUE(game.IncomeHoldersLimitsData);
  Core::Income::IncomeHoldersLimits::Initialize(*game.IncomeHoldersLimitsData);
  EXPECT_EQ(Core::Income::IncomeHoldersLimits::GetLimits(LocationKey::C1_Coffee_House), Content::kCoffeeHousePileLimit);

  // The catalogue's row: open, in the second slot, at 9 stars, with its income table.
  const auto& house = Content::CoffeeHouseBusinessData();
  EXPECT_EQ(house.uniqueID, "CT_building_C1");
  EXPECT_EQ(house.locationKey, LocationKey::C1_Coffee_House);
  EXPECT_EQ(house.cityPlacementKey, CityPlacementKey::Placement_2);
  EXPECT_EQ(house.requiredStars, 9);
  EXPECT_TRUE(house.isEnableBusiness);
  ASSERT_TRUE(house.incomeData);
  EXPECT_FALSE(house.incomeData->data.empty());
}

TEST_F(CoffeeHouseContentTest, TheSceneOpensWithItsHallAndEverySeatAndPileIsReachedFromTheArrival) {
  ASSERT_TRUE(Engine::SceneManager::IsRegistered(Content::kCoffeeHouseScene));
  EXPECT_EQ(Content::CoffeeHouseLocationData().sceneBuildName, Content::kCoffeeHouseScene);
  Orvanta::remoteConfig() = ContentTest::ShippedGameConfig();
  Engine::SceneManager::LoadScene(Content::kCoffeeHouseScene);
  Step(2);
  auto* progress = Core::Locations::ProgressManager::Current();
  ASSERT_TRUE(progress);
  std::set<std::string> held;
  for (const auto& area : Engine::FindObjectsOfType<SpendArea>(true)) held.insert(area->ID());
  EXPECT_EQ(held, std::set<std::string>(Content::CoffeeHouseAreaIds().begin(), Content::CoffeeHouseAreaIds().end()));
  for (const auto& id : Content::CoffeeHouseAreaIds())
    for (const auto* links : {&Content::CoffeeHouseAreaData(id).nextAreas, &Content::CoffeeHouseAreaData(id).prewAreas})
      for (const auto& linked : *links) EXPECT_TRUE(held.count(linked->uniqueID)) << id << " links " << linked->uniqueID;
  std::vector<std::string> open;
  for (const auto& area : progress->GetActiveSpendAreas()) open.push_back(area->ID());
  EXPECT_EQ(open, std::vector<std::string>{Content::kCoffeeAreaHall});
  EXPECT_EQ(globalData.saveData->lastLocation.value(), LocationKey::C1_Coffee_House);

  // The way back leads to the city.
  int gates = 0;
  for (const auto& trigger : Engine::FindObjectsOfType<Core::Locations::LocationLoadTrigger>(true))
    gates += trigger->locationToLoad == LocationKey::CT_City ? 1 : 0;
  EXPECT_EQ(gates, 1);

  auto arrival = Engine::FindObjectsOfType<Core::Locations::PlayerSpawnpoint>(true);
  ASSERT_FALSE(arrival.empty());
  const Engine::Vector3 from = arrival.front()->transform()->position();
  auto reached = [&](const Engine::Vector3& spot) {
    Engine::NavMeshPath path;
    if (!Engine::NavMesh::CalculatePath(from, spot, Engine::NavMesh::AllAreas, path)) return false;
    if (path.status != Engine::NavMeshPathStatus::PathComplete || path.corners.empty()) return false;
    Engine::Vector3 end = path.corners.back() - spot;
    end.y = 0.0f;
    return Engine::Magnitude(end) < 0.05f;
  };
  const auto seats = Engine::FindObjectsOfType<Core::Locations::C1_CoffeeHouse::C1_SitPlace>(true);
  EXPECT_EQ(seats.size(), 4u) << "three in the hall, one in the side room";
  for (const auto& seat : seats) EXPECT_TRUE(reached(seat->transform()->position())) << seat->gameObject()->name();
  int spots = 0;
  for (const auto& pile : Engine::FindObjectsOfType<Core::Income::IncomeHolder>(true))
    for (const auto& slot : pile->slots) {
      EXPECT_TRUE(reached(slot->transform()->position())) << slot->gameObject()->name();
      ++spots;
    }
  EXPECT_EQ(spots, 4 * 8) << "four tables, eight bills each";
}

}  // namespace

namespace {

TEST_F(CoffeeHouseContentTest, AVipSpawnerStandsOverEverySeatWithItsSignsAndItsWayInAndOut) {
  Orvanta::remoteConfig() = ContentTest::ShippedGameConfig();
  Engine::SceneManager::LoadScene(Content::kCoffeeHouseScene);
  Step(2);
  const auto spawners = Engine::FindObjectsOfType<Core::RvPlacements::VIPActorSpawner>(true);
  ASSERT_EQ(spawners.size(), 1u);
  const auto& vip = *spawners[0];
  EXPECT_EQ(vip.reservablePlaces.size(), 4u);
  for (const auto& place : vip.reservablePlaces) {
    auto* seat = dynamic_cast<Core::Locations::C1_CoffeeHouse::C1_SitPlace*>(place.get());
    ASSERT_TRUE(seat);
    EXPECT_TRUE(seat->reservedSign);
  }
  EXPECT_GE(static_cast<int>(vip.reservablePlaces.size()), vip.minActiveObjectivesCount);
  EXPECT_TRUE(vip.actorSpawnPoint && vip.actorWaitSlot && vip.despawnPlace);
  ASSERT_EQ(vip.actorsData.size(), 1u);
  auto visitor = Engine::Instantiate(vip.actorsData[0]->vipActorPrefab);
  ASSERT_TRUE(visitor);
  EXPECT_TRUE(visitor->GetComponent<Core::Characters::Actors::VIPActorWrapper>());
  EXPECT_TRUE(visitor->GetComponentInChildren<Core::Characters::Actors::VIPActorOfferTrigger>(true));
}

}  // namespace

namespace {

// A VIP counts only the seats whose tables stand towards the fewest places it comes with: a seat
// takes customers once its table has been built, not before.
TEST_F(CoffeeHouseContentTest, TheVipSpawnerCountsOnlyTheSeatsOfBuiltTables) {
  struct Case {
    const char* name;
    std::vector<int> built;
  };
  for (const Case& c : {Case{"a new coffee house", {}}, Case{"two tables built", {1, 2}}, Case{"three", {1, 2, 4}}}) {
    SCOPED_TRACE(c.name);
    for (int table : c.built)
      Engine::PlayerPrefs::SetString("C1_Table_" + std::to_string(table) + "_Builder", R"({"isBuilt":true})");
    Orvanta::remoteConfig() = ContentTest::ShippedGameConfig();
    Engine::SceneManager::LoadScene(Content::kCoffeeHouseScene);
    Step(2);
    const auto spawners = Engine::FindObjectsOfType<Core::RvPlacements::VIPActorSpawner>(true);
    ASSERT_EQ(spawners.size(), 1u);
    EXPECT_EQ(spawners[0]->reservablePlaces.size(), 4u);
    EXPECT_EQ(spawners[0]->activeReservablePlaces().size(), c.built.size());
    EXPECT_EQ(spawners[0]->IsEnoughActivePlaces(), static_cast<int>(c.built.size()) >= spawners[0]->minActiveObjectivesCount);
  }
}

}  // namespace
