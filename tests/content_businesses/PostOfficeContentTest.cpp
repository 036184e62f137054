#include <gtest/gtest.h>

#include "LocationSceneFixture.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ShippedConfig.h"
#include "content/Businesses.h"
#include "content/Content.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "content/Items.h"
#include "content/PostOffice.h"
#include "engine/core/Core.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "game/Core/Businesses/RemoteTableText.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Income/IncomeHoldersLimits.h"
#include "game/Core/Locations/PO_PostOffice/ColorParcelItemSpawner.h"
#include "game/Core/Locations/PO_PostOffice/OutputParcelStorage.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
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

class PostOfficeContentTest : public TestSupport::WorldTest {};

TEST_F(PostOfficeContentTest, ThePostOfficeIsOpenInItsSlotWithAnIncomeTableAndTheShippedRowsPriceItsAreasAndPiles) {
  AllBusinessesData catalogue;
  Content::FillAllBusinessesData(catalogue);
  const auto& office = Content::PostOfficeBusinessData();
  EXPECT_EQ(office.uniqueID, "CT_building_PO");
  EXPECT_EQ(office.locationKey, LocationKey::PO_Post_Office);
  EXPECT_EQ(office.cityPlacementKey, CityPlacementKey::Placement_7);
  EXPECT_EQ(office.requiredStars, 203);
  EXPECT_TRUE(office.isEnableBusiness);
  ASSERT_TRUE(office.incomeData);
  EXPECT_FALSE(office.incomeData->data.empty());

  const RemoteGameConfig game = ShippedGameConfig();
  ContentTest::ExpectShippedRows(game, "PO_Post_Office", LocationKey::PO_Post_Office, Content::PostOfficeAreaIds(), Content::PostOfficeAreaData, Content::kPostOfficePileLimit);
}

using PostOfficeSceneTest = ContentTests::VenueSceneTest<&Content::RegisterPostOffice>;

TEST_F(PostOfficeSceneTest, ItOpensWithTheHallAreaAndEveryPileAndDockIsReachedOnFootFromTheArrival) {
  ASSERT_TRUE(Engine::SceneManager::IsRegistered(Content::kPostOfficeScene));
  EXPECT_EQ(Content::PostOfficeLocationData().sceneBuildName, Content::kPostOfficeScene);
  Orvanta::remoteConfig() = ShippedGameConfig();
  Engine::SceneManager::LoadScene(Content::kPostOfficeScene);
  Step(2);
  auto* progress = Core::Locations::ProgressManager::Current();
  ASSERT_TRUE(progress);
  std::set<std::string> held;
  for (const auto& area : Engine::FindObjectsOfType<SpendArea>(true)) held.insert(area->ID());
  EXPECT_EQ(held, std::set<std::string>(Content::PostOfficeAreaIds().begin(), Content::PostOfficeAreaIds().end()));
  std::vector<std::string> open;
  for (const auto& area : progress->GetActiveSpendAreas()) open.push_back(area->ID());
  EXPECT_EQ(open, std::vector<std::string>{Content::kPostOfficeAreaHall});
  EXPECT_EQ(globalData.saveData->lastLocation.value(), LocationKey::PO_Post_Office);

  // Every bill cell, and where parcels are loaded and unloaded, lies on the walked ground.
  auto arrival = Engine::FindObjectsOfType<Core::Locations::PlayerSpawnpoint>(true);
  ASSERT_FALSE(arrival.empty());
  const Engine::Vector3 from = arrival.front()->transform()->position();
  std::vector<Engine::Vector3> spots;
  for (const auto& pile : Engine::FindObjectsOfType<Core::Income::IncomeHolder>(true))
    for (const auto& slot : pile->slots) spots.push_back(slot->transform()->position());
  for (const auto& intake : Engine::FindObjectsOfType<Core::Locations::PO_PostOffice::ColorParcelItemSpawner>(true))
    spots.push_back(intake->itemsProvider->transform()->position());
  for (const auto& dispatch : Engine::FindObjectsOfType<Core::Locations::PO_PostOffice::OutputParcelStorage>(true))
    spots.push_back(dispatch->itemsProvider->transform()->position());
  EXPECT_EQ(spots.size(), 5u * 8u + 2u) << "four counters and the dispatch dock, eight bills each, and both docks";
  for (const auto& spot : spots) {
    Engine::NavMeshPath path;
    ASSERT_TRUE(Engine::NavMesh::CalculatePath(from, spot, Engine::NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, Engine::NavMeshPathStatus::PathComplete);
  }
}

}  // namespace
