#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/Businesses.h"
#include "content/Cars.h"
#include "content/Content.h"
#include "content/ContentAssets.h"
#include "content/Services.h"
#include "LocationSceneFixture.h"
#include "ShippedConfig.h"
#include "content/Customers.h"
#include "content/GasStation.h"
#include "content/VipVisitors.h"
#include "game/Core/Characters/Actors/VIP/VIPActorData.h"
#include "game/Core/RvPlacements/VIPCarsSpawner_GasStation.h"
#include "content/HotDogTruck.h"
#include "content/Items.h"
#include "content/Progression.h"
#include "engine/core/Core.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Income/IncomeHoldersLimits.h"
#include "game/Core/Locations/GS_GasStation/GasStation.h"
#include "game/Core/Locations/GS_GasStation/GasStationCarsSpawner.h"
#include "game/Core/Locations/GS_GasStation/GasStationLocationFillHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaRemoteJSONConfig.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::AllBusinessesData;
using Core::Businesses::SpendArea;
using Core::Interactable::GasStation;

class GasStationContentTest : public TestSupport::WorldTest {};

TEST_F(GasStationContentTest, TheCatalogueRowIsOpenWithItsIncomeAndTheShippedTablesPriceEveryAreaAndThePiles) {
  AllBusinessesData catalogue;
  Content::FillAllBusinessesData(catalogue);
  const Core::Businesses::BusinessData* station = nullptr;
  for (const auto& b : catalogue.businesses)
    if (b->uniqueID == "CT_building_GS") station = b.get();
  ASSERT_TRUE(station);
  EXPECT_EQ(station, &Content::GasStationBusinessData());
  EXPECT_EQ(station->locationKey, LocationKey::GS_Gas_Station);
  EXPECT_EQ(station->cityPlacementKey, CityPlacementKey::Placement_3);
  EXPECT_EQ(station->requiredStars, 48);
  EXPECT_TRUE(station->isEnableBusiness);
  ASSERT_TRUE(station->incomeData);
  EXPECT_FALSE(station->incomeData->data.empty());

  const RemoteGameConfig game = ContentTest::ShippedGameConfig();
  ContentTest::ExpectShippedRows(game, "GS_Gas_Station", LocationKey::GS_Gas_Station, Content::GasStationAreaIds(), Content::GasStationAreaData, Content::kGasPileLimit);
}

// The gas station built in a world with the services a location reads; its drivers come in cars.
class GasStationSceneTest
    : public ContentTests::LoadedVenueSceneTest<&Content::kGasStationScene, &Content::RegisterCarTemplates,
                                                &Content::RegisterGasStation, &Content::RegisterVipVisitors> {
 protected:
  template <class T>
  static Engine::Ptr<T> Named(const std::string& name) {
    for (const auto& t : Engine::FindObjectsOfType<Engine::Transform>(true))
      if (t->gameObject()->name() == name) return t->gameObject()->GetComponent<T>();
    return {};
  }
};

TEST_F(GasStationSceneTest, TheStationOpensWithItsFirstAreaItsPumpsInARowOnTheRoadAndTheFillOverThePumps) {
  // The scenes data lists it, so the city's entrance can load it.
  Content::ServiceLocatorAsset();
  bool listed = false;
  for (const auto& row : Content::ContentAssets::Current().Get<Infrastructure::Services::AllScenesData>("AllScenesData").data)
    listed = listed || (row.locationKey == LocationKey::GS_Gas_Station && row.sceneBuildName == Content::kGasStationScene);
  EXPECT_TRUE(listed);

  auto* progress = Core::Locations::ProgressManager::Current();
  ASSERT_TRUE(progress);
  std::set<std::string> held;
  for (const auto& area : Engine::FindObjectsOfType<SpendArea>(true)) held.insert(area->ID());
  EXPECT_EQ(held, std::set<std::string>(Content::GasStationAreaIds().begin(), Content::GasStationAreaIds().end()));
  std::vector<std::string> open;
  for (const auto& area : progress->GetActiveSpendAreas()) open.push_back(area->ID());
  EXPECT_EQ(open, std::vector<std::string>{Content::kGasAreaStation});
  EXPECT_EQ(globalData.saveData->lastLocation.value(), LocationKey::GS_Gas_Station);

  auto back = Named<GasStation>(Content::kGasBackPump);
  auto front = Named<GasStation>(Content::kGasFrontPump);
  ASSERT_TRUE(back && front);
  EXPECT_EQ(back->blockingStation.get(), front.get()) << "the back pump's car leaves past the front one";
  EXPECT_FALSE(front->blockingStation);
  auto spawner = Engine::FindObjectOfType<Core::Interactable::GasStationCarsSpawner>(true);
  ASSERT_TRUE(spawner && spawner->pathCreator && spawner->carFactory);
  EXPECT_EQ(spawner->GasStations().size(), 2u);
  for (const auto& pump : {back, front}) {
    SCOPED_TRACE(pump->gameObject()->name());
    auto route = spawner->pathCreator->GetPathFromStart(pump->PathNode());
    ASSERT_TRUE(route && !route->empty());
    EXPECT_EQ(route->back(), pump->PathNode());
    EXPECT_TRUE(spawner->pathCreator->GetPathToEndNode(pump->PathNode())) << "a way out to the road's end";
    EXPECT_FALSE(pump->IsActive()) << "closed until the station is bought";
  }
  auto fill = Engine::FindObjectOfType<Core::LocationFillSystem::GasStationLocationFillHelper>(true);
  ASSERT_TRUE(fill);
  EXPECT_EQ(fill->workPlaces.size(), 2u);
  EXPECT_EQ(fill->workSpawners.size(), 1u);
  EXPECT_TRUE(fill->remoteData.isEnabled);
}

TEST_F(GasStationSceneTest, EveryPileSpotLiesOnTheGroundTheHeroWalksFromItsArrival) {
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
      ++spots;
    }
  EXPECT_EQ(spots, 3 * 8) << "the cashier's, the soda machine's and the vending machine's piles";
}

TEST_F(GasStationSceneTest, VipCarsComeToBothPumpsFromTheStationsOwnSpawnerAndFactory) {
  const auto vips = Engine::FindObjectsOfType<Core::RvPlacements::VIPCarsSpawner_GasStation>(true);
  ASSERT_EQ(vips.size(), 1u);
  const auto& vip = *vips[0];
  EXPECT_EQ(vip.gasStations.size(), 2u);
  EXPECT_EQ(vip.minActivePlaceCount, 2) << "as many as the station has pumps";
  ASSERT_EQ(vip.carSpawners.size(), 1u);
  for (const auto& pump : vip.gasStations) {
    const auto& served = vip.carSpawners[0]->GasStations();
    EXPECT_NE(std::find(served.begin(), served.end(), pump), served.end()) << "every pump is served";
  }
  EXPECT_TRUE(vip.carFactory);
  EXPECT_TRUE(vip.carTemplate);
  ASSERT_EQ(vip.actorsData.size(), 1u);
  EXPECT_TRUE(vip.actorsData[0]->vipActorPrefab);
}

}  // namespace
