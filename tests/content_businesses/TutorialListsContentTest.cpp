#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/Businesses.h"
#include "content/CityIntro.h"
#include "content/BeautySalon.h"
#include "content/Cinema.h"
#include "content/ClothingFactory.h"
#include "content/Content.h"
#include "content/Hospital.h"
#include "content/JewelryStore.h"
#include "content/PostOffice.h"
#include "content/Restaurant.h"
#include "content/ZooLocations.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "content/HotDogTruckTutorial.h"
#include "content/Services.h"
#include "content/ContentAssets.h"
#include "engine/core/Core.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/TaskSystem/BusinessTutorialMigration.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/TaskSystem/Tasks/General_Task/FTUEAnalyticsEventTask.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"
#include "game/Core/UI/Tutorial/TutorialUnmaskUIProvider.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/TaskListChecks.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::TaskSystem::TaskController;
using Core::TaskSystem::Tasks::FTUEAnalyticsEventTask;

class TutorialListsContentTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Content::RegisterAll();
    Content::FillAllBusinessesData(catalogue);
    locator.Init();
    locator.Register(&globalData);
    locator.Register(&catalogue);
    Content::AddCustomerSkins(skins);
    locator.Register(&skins);
  }

  // Checks one authored list and notes its save key and funnel steps for the checks across lists.
  void Check(const TaskController& controller) {
    SCOPED_TRACE(controller.uniqueID);
    for (const std::string& problem : TestSupport::CheckTaskList(controller)) ADD_FAILURE() << problem;
    EXPECT_TRUE(saveKeys.insert(controller.uniqueID).second) << "a save key of its own";
    for (const auto& entry : controller.Tasks()) {
      const auto* funnel = dynamic_cast<const FTUEAnalyticsEventTask*>(entry.task.get());
      if (!funnel) continue;
      EXPECT_TRUE(funnelIds.insert(funnel->saveID).second) << funnel->saveID;
      EXPECT_TRUE(funnelSteps.emplace(funnel->levelNumber, funnel->saveID).second)
          << "funnel step " << funnel->levelNumber << " is authored twice";
    }
  }

  Infrastructure::Services::ServiceLocator locator;
  Infrastructure::Services::GlobalData globalData;
  Core::Businesses::AllBusinessesData catalogue;
  AllSkinsData skins;
  std::set<std::string> saveKeys;
  std::set<std::string> funnelIds;
  std::map<int, std::string> funnelSteps;
};

TEST_F(TutorialListsContentTest, EveryAuthoredListIsSoundAndTheFunnelNumbersFollowOnWithoutAGap) {
  std::vector<std::string> withList;
  for (const auto& business : catalogue.businesses) {
    SCOPED_TRACE(business->uniqueID);
    auto building = Engine::Instantiate<Core::Businesses::BusinessBuilding>(business->businessBuilding);
    ASSERT_TRUE(building);
    if (!building->tutorialTaskController) {
      EXPECT_FALSE(building->businessTutorialMigration);
      continue;
    }
    withList.push_back(business->uniqueID);
    const TaskController& list = *building->tutorialTaskController;
    Check(list);
    EXPECT_NE(list.uniqueID, business->uniqueID) << "the building's own record has that key";
    // An owner of the business skips the whole list: the migration names every step, and finds the
    // controller on its own object.
    auto migration = building->businessTutorialMigration;
    ASSERT_TRUE(migration);
    EXPECT_EQ(migration->businessData.get(), business.get());
    EXPECT_EQ(migration->GetComponent<TaskController>().get(), &list);
    std::vector<std::string> ids;
    for (const auto& entry : list.Tasks()) ids.push_back(entry.uniqueID);
    EXPECT_EQ(migration->onPurchasedTask, ids);
  }
  EXPECT_EQ(withList, std::vector<std::string>{"CT_building_H1"});

  // The city's intro, as its scene authors it; a truck owner's city wakes without starting it.
  globalData.saveData->purchasedBusinesses.Add(LocationKey::H1_HotDog_Truck);
  Engine::SceneManager::LoadScene(Content::kCityScene);
  Step(2);
  int intros = 0;
  for (const auto& controller : Engine::FindObjectsOfType<TaskController>(true)) {
    if (controller->uniqueID != Content::kCityIntroSaveKey) continue;
    ++intros;
    Check(*controller);
  }
  EXPECT_EQ(intros, 1);

  // The truck's own list, as its scene authors it.
  Engine::SceneManager::LoadScene(Content::kTruckScene);
  Step(2);
  std::vector<std::string> inTruck;
  for (const auto& controller : Engine::FindObjectsOfType<TaskController>(true)) {
    inTruck.push_back(controller->uniqueID);
    Check(*controller);
  }
  EXPECT_EQ(inTruck, std::vector<std::string>{Content::kTruckTutorialSaveKey});

  // The funnel drops a step whose predecessor was never sent: the numbers run 1, 2, 3 ...
  int expected = 1;
  for (const auto& [number, id] : funnelSteps) EXPECT_EQ(number, expected++) << id;
}

// Every location scene holding a tutorial list wakes the overlay's provider with it (a list step
// shows the overlay through the live provider), each of its lists is sound under a save key of its
// own, and every helicopter pad its lists name is a pad of that scene.
TEST_F(TutorialListsContentTest, EveryLocationWithAListWakesTheOverlayProviderAndItsListsAreSoundAndNameOnlyItsPads) {
  using Core::UI::Providers::TutorialUnmaskUIProvider;
  Content::ServiceLocatorAsset();
  std::vector<std::string> withLists;
  for (const auto& row : Content::ContentAssets::Current().Get<Infrastructure::Services::AllScenesData>("AllScenesData").data) {
    SCOPED_TRACE(row.sceneBuildName);
    Engine::SceneManager::LoadScene(row.sceneBuildName);
    Step(2);
    std::vector<Engine::Ptr<TaskController>> lists = Engine::FindObjectsOfType<TaskController>(true);
    if (lists.empty()) continue;
    withLists.push_back(row.sceneBuildName);
    // Without the running game's services a location's awake pass stops short, so the queue is
    // what is checked here.
    const TutorialUnmaskUIProvider* queued = nullptr;
    for (const auto& queue : Engine::FindObjectsOfType<Infrastructure::InitializationQueue>(true))
      for (const auto& asset : queue->manualAwakeScriptableOwnersEditor)
        if (auto* provider = dynamic_cast<const TutorialUnmaskUIProvider*>(asset.get())) queued = provider;
    ASSERT_TRUE(queued) << "the overlay's provider is in the location's awake queue";
    EXPECT_TRUE(queued->prefab) << "with its overlay template";

    auto pads = Engine::FindObjectOfType<Core::TrafficSystem::HelicopterSpotsController>(true);
    for (const auto& list : lists) {
      Check(*list);
      for (const std::string& id : TestSupport::PadIdsNamed(*list)) {
        SCOPED_TRACE(list->uniqueID + " names pad \"" + id + "\"");
        ASSERT_TRUE(pads) << "the scene has no pads";
        EXPECT_NE(pads->GetSpotById(id), nullptr);
      }
    }
  }
  EXPECT_EQ(withLists, (std::vector<std::string>{Content::kCityScene, Content::kTruckScene, Content::kPostOfficeScene,
                                                 Content::kHospitalScene, Content::kSalonScene, Content::kCinemaScene,
                                                 Content::kJewelryScene, Content::kRestaurantScene, Content::kFactoryScene,
                                                 Content::kZoo1Scene, Content::kZoo2Scene}));
}

}  // namespace
