#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CarServiceSceneFixture.h"
#include "LocationSceneFixture.h"
#include "ShippedConfig.h"
#include "content/Businesses.h"
#include "content/Cars.h"
#include "content/CarService.h"
#include "content/ContentAssets.h"
#include "content/HotDogTruck.h"
#include "content/Services.h"
#include "engine/core/Core.h"
#include "engine/core/Scene.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/IncomeHoldersLimits.h"
#include "game/Core/Locations/CS_CarService/CarServicePlace.h"
#include "game/Core/Locations/CS_CarService/CarSpawner.h"
#include "game/Core/Locations/LocationFillSystem/CarsLocationFillHelper.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "sdk/Orvanta.h"
#include "test_support/RoadNetworkCheck.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::AllBusinessesData;
using Core::Businesses::SpendArea;
using Core::CarService::CarServicePlace;

class CarServiceContentTest : public TestSupport::WorldTest {};

TEST_F(CarServiceContentTest, TheCatalogueRowIsOpenWithItsIncomeAndTheShippedTablesPriceEveryAreaAndThePiles) {
  AllBusinessesData catalogue;
  Content::FillAllBusinessesData(catalogue);
  const Core::Businesses::BusinessData* service = nullptr;
  for (const auto& b : catalogue.businesses)
    if (b->uniqueID == "CT_building_CS") service = b.get();
  ASSERT_TRUE(service);
  EXPECT_EQ(service, &Content::CarServiceBusinessData());
  EXPECT_EQ(service->locationKey, LocationKey::CS_Car_Service);
  EXPECT_EQ(service->cityPlacementKey, CityPlacementKey::Placement_5);
  EXPECT_EQ(service->requiredStars, 99);
  EXPECT_TRUE(service->isEnableBusiness);
  ASSERT_TRUE(service->incomeData);
  EXPECT_FALSE(service->incomeData->data.empty());

  const RemoteGameConfig game = ContentTest::ShippedGameConfig();
  ContentTest::ExpectShippedRows(game, "CS_Car_Service", LocationKey::CS_Car_Service, Content::CarServiceAreaIds(), Content::CarServiceAreaData, Content::kCarPileLimit);
}

TEST_F(CarServiceSceneTest, TheServiceOpensWithItsFirstAreaAndEveryBayIsReachableOnTheRoadBothWays) {
  Content::ServiceLocatorAsset();
  bool listed = false;
  for (const auto& row : Content::ContentAssets::Current().Get<Infrastructure::Services::AllScenesData>("AllScenesData").data)
    listed = listed || (row.locationKey == LocationKey::CS_Car_Service && row.sceneBuildName == Content::kCarServiceScene);
  EXPECT_TRUE(listed) << "the city's entrance can load it";

  auto* progress = Core::Locations::ProgressManager::Current();
  ASSERT_TRUE(progress);
  std::set<std::string> held;
  for (const auto& area : Engine::FindObjectsOfType<SpendArea>(true)) held.insert(area->ID());
  EXPECT_EQ(held, std::set<std::string>(Content::CarServiceAreaIds().begin(), Content::CarServiceAreaIds().end()));
  std::vector<std::string> open;
  for (const auto& area : progress->GetActiveSpendAreas()) open.push_back(area->ID());
  EXPECT_EQ(open, std::vector<std::string>{Content::kCarAreaLift});

  auto spawner = Engine::FindObjectOfType<Core::CarService::CarSpawner>(true);
  ASSERT_TRUE(spawner && spawner->pathCreator && spawner->carFactory);
  ASSERT_EQ(spawner->CarPlaces().size(), 2u);
  std::vector<Core::TrafficSystem::PathNode*> nodes;
  for (const auto& place : spawner->CarPlaces()) {
    SCOPED_TRACE(place->gameObject()->name());
    nodes.push_back(place->EnterPathNode());
    ASSERT_TRUE(place->ExitPathNode());
    EXPECT_NE(place->ExitPathNode(), place->EnterPathNode()) << "backs out over its own exit";
    EXPECT_FALSE(place->IsActive()) << "closed until its area is bought";
    auto* bay = dynamic_cast<CarServicePlace*>(place.get());
    ASSERT_TRUE(bay);
    EXPECT_FALSE(bay->possibleChains.empty());
    EXPECT_TRUE(bay->incomeHolder && bay->actorWaitSlot && bay->upgradableStuff && bay->chain_WeightedGenerator);
  }
  EXPECT_EQ(TestSupport::RoadNetworkFaults(*spawner->pathCreator, nodes), std::vector<std::string>{});

  auto fill = Engine::FindObjectOfType<Core::LocationFillSystem::CarsLocationFillHelper>(true);
  ASSERT_TRUE(fill);
  EXPECT_EQ(fill->workPlaces.size(), 2u);
  EXPECT_EQ(fill->workSpawners.size(), 1u);
}

}  // namespace
