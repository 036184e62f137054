#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LocationSceneFixture.h"
#include "ShippedConfig.h"
#include "content/Businesses.h"
#include "content/ClothingFactory.h"
#include "content/HotDogTruck.h"
#include "content/Progression.h"
#include "engine/core/Core.h"
#include "engine/core/Scene.h"
#include "game/Core/Businesses/CompletedBusinessRewardsData.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Income/IncomeHoldersLimits.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_ClotherDyeing_ProduceMachine.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_CottonLoom.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_FabricCutter_ProduceMachine.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_ParselOutputSpot.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_RegistrySpot.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_Sewing_ProduceMachine.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_StandSpot.h"
#include "game/Core/Locations/CF_ClothingFactory/DyeMixerMachine.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/Stars/LevelUpData.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::AllBusinessesData;
using Core::Businesses::BusinessData;
using Core::Businesses::SpendArea;
namespace CF = Core::Locations::CF_ClothingFactory;

class ClothingFactoryContentTest : public TestSupport::WorldTest {};

TEST_F(ClothingFactoryContentTest, TheFactoryIsCataloguedOpenInItsSlotWithALevelStartAnIncomeTableAndAReward) {
  AllBusinessesData catalogue;
  Content::FillAllBusinessesData(catalogue);
  const BusinessData* factory = nullptr;
  for (const auto& b : catalogue.businesses)
    if (b->locationKey == LocationKey::CF_Clothing_Factory) factory = b.get();
  ASSERT_TRUE(factory);
  EXPECT_EQ(factory->uniqueID, "CT_building_CF");
  EXPECT_EQ(factory->cityPlacementKey, CityPlacementKey::Placement_9);
  EXPECT_EQ(factory->requiredStars, 373);
  EXPECT_TRUE(factory->isEnableBusiness);
  EXPECT_EQ(&Content::ClothingFactoryBusinessData(), factory);
  Core::Stars::LevelUpData levels;
  Content::FillLevelUpData(levels);
  ASSERT_TRUE(levels.GetDataForProgress(factory->requiredStars));
  ASSERT_TRUE(factory->incomeData);
  EXPECT_EQ(factory->incomeData->data.size(), 3u);

  Core::Businesses::BusinessesService service;
  Content::FillBusinessesService(service);
  int rows = 0;
  for (const auto& row : service.completedBusinessRewardsData->rewardsData)
    rows += row.locationKey == LocationKey::CF_Clothing_Factory && !row.consumableItems.empty();
  EXPECT_EQ(rows, 1);
}

TEST_F(ClothingFactoryContentTest, TheShippedTablesOpenTheFactoryPriceEveryAreaAsAuthoredAndLimitItsPiles) {
  const RemoteGameConfig game = ContentTest::ShippedGameConfig();
  ASSERT_TRUE(game.BusinessesData);
  AllBusinessesData::RemoteData rows;
  ASSERT_TRUE(Engine::RecordJson::FromJsonOverwrite(*game.BusinessesData, rows));
  int open = 0;
  for (const auto& row : rows.businessesRemote)
    if (row.businessUniqueID == "CT_building_CF") open += row.isEnableBusiness && row.requiredStars == 373 ? 1 : 0;
  EXPECT_EQ(open, 1);

  ContentTest::ExpectShippedRows(game, "CF_Clothing_Factory", LocationKey::CF_Clothing_Factory, Content::FactoryAreaIds(), Content::FactoryAreaData, Content::kFactoryPileLimit);
}

class ClothingFactorySceneTest : public ContentTests::VenueSceneTest<&Content::RegisterClothingFactory> {
 protected:
  template <class T>
  static T* One() {
    auto all = Engine::FindObjectsOfType<T>(true);
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? nullptr : all.front().get();
  }
  static std::set<Engine::GameObject*> Objects(const std::vector<Engine::Ptr<Engine::GameObject>>& list) {
    std::set<Engine::GameObject*> out;
    for (const auto& go : list) out.insert(go.get());
    return out;
  }
  template <class... T>
  static std::set<Engine::GameObject*> Of(T*... components) {
    return {components->gameObject()...};
  }
};

TEST_F(ClothingFactorySceneTest, TheFactoryOpensWithItsWorkshopAreaAndEachMachineWorksForTheNext) {
  ASSERT_TRUE(Engine::SceneManager::IsRegistered(Content::kFactoryScene));
  EXPECT_EQ(Content::ClothingFactoryLocationData().sceneBuildName, Content::kFactoryScene);
  Orvanta::remoteConfig() = ContentTest::ShippedGameConfig();
  Engine::SceneManager::LoadScene(Content::kFactoryScene);
  Step(2);
  auto* progress = Core::Locations::ProgressManager::Current();
  ASSERT_TRUE(progress);
  std::set<std::string> held;
  for (const auto& area : Engine::FindObjectsOfType<SpendArea>(true)) held.insert(area->ID());
  EXPECT_EQ(held, std::set<std::string>(Content::FactoryAreaIds().begin(), Content::FactoryAreaIds().end()));
  std::vector<std::string> open;
  for (const auto& area : progress->GetActiveSpendAreas()) open.push_back(area->ID());
  EXPECT_EQ(open, std::vector<std::string>{Content::kFactoryAreaWorkshop});
  EXPECT_EQ(globalData.saveData->lastLocation.value(), LocationKey::CF_Clothing_Factory);

  auto* loom = One<CF::CF_CottonLoom>();
  auto* cutter = One<CF::CF_FabricCutter_ProduceMachine>();
  auto* sewing = One<CF::CF_Sewing_ProduceMachine>();
  auto* mixer = One<CF::DyeMixerMachine>();
  auto* dyer = One<CF::CF_ClotherDyeing_ProduceMachine>();
  auto* registry = One<CF::CF_RegistrySpot>();
  auto* parcels = One<CF::CF_ParselOutputSpot>();
  ASSERT_TRUE(loom && cutter && sewing && mixer && dyer && registry && parcels);
  auto stands = Engine::FindObjectsOfType<CF::CF_StandSpot>(true);
  ASSERT_EQ(stands.size(), 2u);
  CF::CF_StandSpot* white = stands[0]->itemData->type == ItemType::CottonTShirtsWhite ? stands[0].get() : stands[1].get();
  CF::CF_StandSpot* blue = white == stands[0].get() ? stands[1].get() : stands[0].get();
  EXPECT_EQ(blue->itemData->type, ItemType::CottonTShirtsBlue);

  // The chain asks backwards: each stand's garment from the machine making it, and on to the looms.
  ASSERT_EQ(loom->places.size(), 2u);
  for (const auto& place : loom->places) EXPECT_EQ(Objects(place->receptCheckPlaces), Of(cutter));
  EXPECT_EQ(Objects(cutter->receptCheckPlaces), Of(sewing));
  EXPECT_EQ(Objects(sewing->receptCheckPlaces), Of(white, dyer));
  EXPECT_EQ(Objects(mixer->receptCheckPlaces), Of(dyer));
  EXPECT_EQ(Objects(dyer->receptCheckPlaces), Of(blue));

  // Ordinary customers register after their stand, VIPs are packed straight away; both pay at the
  // parcel output.
  for (auto* stand : {white, blue}) {
    ASSERT_EQ(stand->nextPlaces.size(), 1u);
    EXPECT_EQ(stand->nextPlaces.front().get(), registry);
    ASSERT_EQ(stand->VIPNextPlaces.size(), 1u);
    EXPECT_EQ(stand->VIPNextPlaces.front().get(), parcels);
  }
  ASSERT_EQ(registry->VIPNextPlaces.size(), 1u);
  EXPECT_EQ(registry->VIPNextPlaces.front().get(), parcels);
  EXPECT_TRUE(parcels->incomeProvider);

  // The looms' cotton holder has the slots of the equipment's first level from the start.
  auto* stuff = loom->upgradableStuff.get();
  ASSERT_TRUE(stuff && stuff->CurrentUpgrade());
  EXPECT_EQ(stuff->CurrentUpgrade()->level, 1);
  EXPECT_EQ(loom->subjectHolder->slots.size(), static_cast<size_t>(Content::kFactoryLoomSlots[0]));
}

}  // namespace
