#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LocationSceneFixture.h"
#include "ShippedConfig.h"
#include "content/Businesses.h"
#include "content/HotDogTruck.h"
#include "content/Restaurant.h"
#include "engine/core/Core.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/IncomeHoldersLimits.h"
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/Interactable/Complex_ProduceMachine.h"
#include "game/Core/Interactions/AnimatedMachineHolder.h"
#include "game/Core/Interactable/FluidStorage.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Locations/RS_Restaurant/RS_DeepFryer_ProduceMachine.h"
#include "game/Core/Locations/RS_Restaurant/RS_Fortepiano.h"
#include "game/Core/Locations/RS_Restaurant/RS_FortepianoAudioSpot.h"
#include "game/Core/Locations/RS_Restaurant/RS_GrillProduceMachine.h"
#include "game/Core/Locations/RS_Restaurant/RS_Oven_ProduceMachine.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::AllBusinessesData;
using Core::Businesses::BusinessData;
using Core::Businesses::SpendArea;
namespace RS = Core::Locations::RS_Restaurant;

class RestaurantContentTest : public TestSupport::WorldTest {};

TEST_F(RestaurantContentTest, TheCatalogueAndTheShippedRowsOpenTheRestaurantAtItsSlotWithAnIncomeTable) {
  AllBusinessesData catalogue;
  Content::FillAllBusinessesData(catalogue);
  const BusinessData* restaurant = nullptr;
  for (const auto& b : catalogue.businesses)
    if (b->locationKey == LocationKey::RS_Restaurant) restaurant = b.get();
  ASSERT_TRUE(restaurant);
  EXPECT_EQ(restaurant, &Content::RestaurantBusinessData());
  EXPECT_EQ(restaurant->uniqueID, "CT_building_RS");
  EXPECT_EQ(restaurant->cityPlacementKey, CityPlacementKey::Placement_8);
  EXPECT_EQ(restaurant->requiredStars, 286);
  EXPECT_TRUE(restaurant->isEnableBusiness);
  ASSERT_TRUE(restaurant->incomeData);
  EXPECT_EQ(restaurant->incomeData->data.size(), 3u);

  const RemoteGameConfig game = ContentTest::ShippedGameConfig();
  ASSERT_TRUE(game.BusinessesData);
  AllBusinessesData::RemoteData shipped;
  ASSERT_TRUE(Engine::RecordJson::FromJsonOverwrite(*game.BusinessesData, shipped));
  int rows = 0;
  for (const auto& row : shipped.businessesRemote) {
    if (row.businessUniqueID != "CT_building_RS") continue;
    ++rows;
    EXPECT_TRUE(row.isEnableBusiness);
    EXPECT_EQ(row.cityPlacementKey, restaurant->cityPlacementKey);
    EXPECT_EQ(row.requiredStars, restaurant->requiredStars);
  }
  EXPECT_EQ(rows, 1);

  ContentTest::ExpectShippedRows(game, "RS_Restaurant", LocationKey::RS_Restaurant, Content::RestaurantAreaIds(), Content::RestaurantAreaData, Content::kRestaurantPileLimit);
}

// The restaurant built in a world with the services a location reads.
class RestaurantSceneTest : public ContentTests::VenueSceneTest<&Content::RegisterRestaurant> {
 protected:
  template <class T>
  static std::vector<Engine::Ptr<T>> All() {
    return Engine::FindObjectsOfType<T>(true);
  }
};

TEST_F(RestaurantSceneTest, TheRestaurantOpensWithItsHallAreaAndItsKitchenCooksForTheSeatsThatOrderItsDishes) {
  ASSERT_TRUE(Engine::SceneManager::IsRegistered(Content::kRestaurantScene));
  EXPECT_EQ(Content::RestaurantLocationData().sceneBuildName, Content::kRestaurantScene);
  Orvanta::remoteConfig() = ContentTest::ShippedGameConfig();
  Engine::SceneManager::LoadScene(Content::kRestaurantScene);
  Step(2);
  auto* progress = Core::Locations::ProgressManager::Current();
  ASSERT_TRUE(progress);
  std::set<std::string> held;
  for (const auto& area : All<SpendArea>()) held.insert(area->ID());
  EXPECT_EQ(held, std::set<std::string>(Content::RestaurantAreaIds().begin(), Content::RestaurantAreaIds().end()));
  std::vector<std::string> open;
  for (const auto& area : progress->GetActiveSpendAreas()) open.push_back(area->ID());
  EXPECT_EQ(open, std::vector<std::string>{Content::kRestaurantAreaHall});
  EXPECT_EQ(globalData.saveData->lastLocation.value(), LocationKey::RS_Restaurant);

  // Three tables of two seats; the fryer cooks for the first two tables, the grill for the second,
  // the oven and the two cookers for the third.
  EXPECT_EQ(All<Core::Interactable::ChainedInteractablePlace>().size(), 6u);
  auto fryer = All<RS::RS_DeepFryer_ProduceMachine>();
  auto grill = All<RS::RS_GrillProduceMachine>();
  auto oven = All<RS::RS_Oven_ProduceMachine>();
  auto cookers = All<Core::Interactable::Complex_ProduceMachine>();
  ASSERT_EQ(fryer.size(), 1u);
  ASSERT_EQ(grill.size(), 1u);
  ASSERT_EQ(oven.size(), 1u);
  ASSERT_EQ(cookers.size(), 1u);
  EXPECT_EQ(fryer.front()->receptCheckPlaces.size(), 4u);
  EXPECT_EQ(grill.front()->receptCheckPlaces.size(), 2u);
  EXPECT_EQ(oven.front()->receptCheckPlaces.size(), 2u);
  EXPECT_EQ(cookers.front()->receptCheckPlaces.size(), 2u);
  EXPECT_TRUE(oven.front()->door && oven.front()->shakeEffect && oven.front()->interactableArea);
  ASSERT_TRUE(cookers.front()->animatedMachineHolder);
  EXPECT_EQ(cookers.front()->animatedMachineHolder->SlotsCount(), 2);
  for (const auto* machine : {static_cast<RS::RS_KitchenProduceMachine*>(fryer.front().get()),
                              static_cast<RS::RS_KitchenProduceMachine*>(grill.front().get()),
                              static_cast<RS::RS_KitchenProduceMachine*>(oven.front().get())})
    EXPECT_TRUE(machine->ProgressBar()) << machine->gameObject()->name() << " shows its stages on its input";

  // Guests are greeted at the fortepiano, which sends them on to any seat; its music has an area
  // of its own.
  auto fortepiano = All<RS::RS_Fortepiano>();
  ASSERT_EQ(fortepiano.size(), 1u);
  EXPECT_EQ(fortepiano.front()->nextPlaces.size(), 6u);
  EXPECT_GT(fortepiano.front()->interactionTime, 0.0f);
  EXPECT_TRUE(fortepiano.front()->upgradableStuff);
  auto music = All<RS::RS_FortepianoAudioSpot>();
  ASSERT_EQ(music.size(), 1u);
  EXPECT_TRUE(music.front()->interactableArea);

  // The tank counts barrels in the kitchen's cells beside it and starts empty.
  auto tank = All<Core::Interactable::FluidStorage>();
  ASSERT_EQ(tank.size(), 1u);
  ASSERT_TRUE(tank.front()->itemsHolder && tank.front()->fluid);
  EXPECT_EQ(tank.front()->itemData, &Content::RestaurantWaterBarrelData());
  EXPECT_EQ(tank.front()->itemsHolder->slots.size(), static_cast<size_t>(Content::kRestaurantTankCells));
  EXPECT_EQ(tank.front()->fluid->localScale().y, 0.0f);
}

}  // namespace
