#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CarServiceSceneFixture.h"
#include "LocationSceneFixture.h"
#include "ShippedConfig.h"
#include "content/Businesses.h"
#include "content/Cars.h"
#include "content/CarService.h"
#include "content/CarServicePaint.h"
#include "content/ContentAssets.h"
#include "content/HotDogTruck.h"
#include "content/Restaurant.h"
#include "content/Services.h"
#include "engine/core/Core.h"
#include "engine/core/Scene.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/IncomeHoldersLimits.h"
#include "game/Core/Locations/CS_CarService/CarServicePlace.h"
#include "game/Core/Locations/CS_CarService/CarSpawner.h"
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemHolderAssistantHelper_Input.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarNeedManyItemsState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarPaintState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarWashingState.h"
#include "game/Core/Locations/LocationFillSystem/CarsLocationFillHelper.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Characters/Actors/VIP/VIPActorData.h"
#include "game/Core/RvPlacements/VIPCarsSpawner_CarService.h"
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
  ASSERT_EQ(spawner->CarPlaces().size(), 3u);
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
  EXPECT_EQ(fill->workPlaces.size(), 3u);
  EXPECT_EQ(fill->workSpawners.size(), 1u);
}

template <class T>
Engine::Ptr<T> Named(const std::string& name) {
  for (const auto& t : Engine::FindObjectsOfType<Engine::Transform>(true))
    if (t->gameObject()->name() == name) return t->gameObject()->GetComponent<T>();
  return {};
}

TEST_F(CarServiceSceneTest, ThePaintBayPaintsWithFourCansFromItsShelfOrWashesFromAStockThatAsksToBeFilled) {
  using namespace Core::CarService;
  auto bay = Named<CarServicePlace>(Content::kCarPaintBay);
  ASSERT_TRUE(bay);
  ASSERT_EQ(bay->possibleChains.size(), 2u);
  EXPECT_EQ(bay->possibleChains[0].chainID, "Paint");
  EXPECT_EQ(bay->possibleChains[1].chainID, "Wash");
  const auto& paint = bay->possibleChains[0].serviceStates;
  ASSERT_EQ(paint.size(), 2u);
  auto* need = dynamic_cast<CarNeedManyItemsState*>(paint[0].get());
  auto* booth = dynamic_cast<CarPaintState*>(paint[1].get());
  ASSERT_TRUE(need && booth);
  EXPECT_EQ(need->needItemsCount, 4);
  EXPECT_EQ(need->itemData.get(), &Content::CarPaintItemData());
  EXPECT_EQ(need->itemsHolder, booth->itemsHolder) << "the booth uses up the cans brought into its own holder";
  EXPECT_EQ(booth->spendItemsCount, 4);
  EXPECT_EQ(need->itemsHolder->InputItemsFilter(), std::vector<ItemType>{ItemType::CarPaint});
  EXPECT_FALSE(need->itemsHolder->itemsProviders.empty()) << "the hero hands the cans in";
  ASSERT_EQ(bay->possibleChains[1].serviceStates.size(), 1u);
  auto* wash = dynamic_cast<CarWashingState*>(bay->possibleChains[1].serviceStates[0].get());
  ASSERT_TRUE(wash && wash->itemsHolder);
  EXPECT_FALSE(booth->paintPresets.empty());
  EXPECT_FALSE(wash->paintPresets.empty());
  EXPECT_TRUE(wash->itemsHolder->gameObject()->GetComponent<ItemHolderAssistantHelper_Input>())
      << "the wash's stock asks to be kept filled";

  // The shelves give what the two chains use.
  struct Shelf {
    const char* name;
    const ItemData& kind;
  };
  for (const Shelf& shelf : {Shelf{Content::kCarPaintShelf, Content::CarPaintItemData()},
                             Shelf{Content::kCarWaterShelf, Content::RestaurantWaterBarrelData()}}) {
    auto spawner = Named<Core::InteractableItems::Items::ItemSpawner>(shelf.name);
    ASSERT_TRUE(spawner) << shelf.name;
    EXPECT_TRUE(spawner->itemTemplate == shelf.kind.itemTemplate) << shelf.name;
  }
  EXPECT_EQ(wash->itemsHolder->InputItemsFilter(), std::vector<ItemType>{Content::RestaurantWaterBarrelData().type});

  // The hire spot works for every bay and from every supply, the wrench rack's too.
  auto spot = Named<Core::Spawners::AssistantSpawner>(Content::kCarAssistantSpot);
  ASSERT_TRUE(spot);
  std::set<std::string> places, supplies;
  for (const auto& go : spot->workInteractablePlaces_Editor) places.insert(go->name());
  for (const auto& go : spot->workItemsSpawners_Editor) supplies.insert(go->name());
  for (const char* name : {Content::kCarRepairBay, Content::kCarLiftBay, Content::kCarPaintBay, Content::kCarWashStock})
    EXPECT_TRUE(places.count(name)) << name;
  for (const std::string& name : {std::string(Content::kCarPaintShelf), std::string(Content::kCarWaterShelf),
                                 std::string(Content::kCarWrenchRack) + " Cells"})
    EXPECT_TRUE(supplies.count(name)) << name;
}

TEST_F(CarServiceSceneTest, VipCarsComeToTheThreeBaysFromTheServicesOwnSpawnerAndFactory) {
  const auto vips = Engine::FindObjectsOfType<VIPCarsSpawner_CarService>(true);
  ASSERT_EQ(vips.size(), 1u);
  const auto& vip = *vips[0];
  EXPECT_EQ(vip.carPlaces.size(), 3u);
  EXPECT_EQ(vip.minActivePlaceCount, 3);
  ASSERT_EQ(vip.carSpawners.size(), 1u);
  const auto& served = vip.carSpawners[0]->CarPlaces();
  for (const auto& bay : vip.carPlaces)
    EXPECT_NE(std::find(served.begin(), served.end(), bay), served.end()) << "every bay is served";
  EXPECT_EQ(vip.carFactory, vip.carSpawners[0]->carFactory);
  EXPECT_TRUE(vip.carTemplate);
  ASSERT_EQ(vip.actorsData.size(), 1u);
  EXPECT_TRUE(vip.actorsData[0]->vipActorPrefab);
}

}  // namespace
