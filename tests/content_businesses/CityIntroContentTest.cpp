// The city's intro list as the scene authors it: a sound list whose steps point at the truck's
// building once the city wakes, every step named by its migration, and the funnel's first step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocationSceneFixture.h"
#include "content/CityIntro.h"
#include "content/Scenes.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Businesses/CityBusinessPlacement.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/TaskSystem/IntroTasksMigration.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Core/TaskSystem/Tasks/General_Task/FTUEAnalyticsEventTask.h"
#include "game/Core/TaskSystem/Tasks/Location_Task/WaitLocationLoadTriggerTask.h"
#include "game/Core/TaskSystem/Tasks/Player_Task/ShowPlayerPathTask.h"
#include "game/Core/TaskSystem/Tasks/SpendArea_Task/SpendAreaTasks.h"
#include "game/Core/TrafficSystem/Bus/Bus.h"
#include "test_support/TaskListChecks.h"

namespace ContentTests {
namespace {

using Core::TaskSystem::TaskController;
namespace Tasks = Core::TaskSystem::Tasks;

class CityIntroContentTest : public LocationSceneTest {
 protected:
  void RegisterScenes() override {
    static bool registered = false;
    if (!registered) Content::RegisterScenes();
    registered = true;
  }
  // A player who owns the truck: the city wakes with every intro step done, so nothing starts.
  void LoadCityAsTruckOwner() {
    Orvanta::remoteConfig() = ContentTest::ShippedGameConfig();
    globalData.saveData->purchasedBusinesses.Add(LocationKey::H1_HotDog_Truck);
    Engine::SceneManager::LoadScene(Content::kCityScene);
    Step(2);
    for (const auto& controller : Engine::FindObjectsOfType<TaskController>(true))
      if (controller->uniqueID == Content::kCityIntroSaveKey) intro = controller;
    ASSERT_TRUE(intro);
  }
  template <class T>
  T* Step(size_t entry) const {
    return entry < intro->Tasks().size() ? dynamic_cast<T*>(intro->Tasks()[entry].task.get()) : nullptr;
  }
  using LocationSceneTest::Step;

  Engine::Ptr<TaskController> intro;
};

TEST_F(CityIntroContentTest, TheListIsSoundPointsAtTheTruckBuildingAndItsMigrationNamesEveryStep) {
  LoadCityAsTruckOwner();
  if (HasFatalFailure()) return;
  for (const std::string& problem : TestSupport::CheckTaskList(*intro)) ADD_FAILURE() << problem;

  auto* placement = Engine::FindObjectOfType<Core::Businesses::CityBusinessPlacement>().get();
  ASSERT_TRUE(placement);
  auto* building = placement->GetBusinessBuilding(LocationKey::H1_HotDog_Truck);
  ASSERT_TRUE(building && building->spendingArea && building->locationLoadTrigger);
  std::vector<Tasks::ShowPlayerPathTask*> lines;
  for (const auto& entry : intro->Tasks()) {
    SCOPED_TRACE(entry.uniqueID);
    if (auto* show = dynamic_cast<Tasks::ShowSpendAreaTask*>(entry.task.get())) {
      EXPECT_EQ(show->spendAreas.front().get(), building->spendingArea.get());
    }
    if (auto* topUp = dynamic_cast<AddMoneyToPurchaseAreaTask*>(entry.task.get())) {
      EXPECT_EQ(topUp->spendAreas.front().get(), building->spendingArea.get());
    }
    if (auto* paid = dynamic_cast<Tasks::WaitSpendAreaCompleteTask*>(entry.task.get())) {
      EXPECT_EQ(paid->spendArea.get(), building->spendingArea.get());
    }
    if (auto* entered = dynamic_cast<Tasks::WaitLocationLoadTriggerTask*>(entry.task.get())) {
      EXPECT_EQ(entered->locationLoadTriggers.front().get(), building->locationLoadTrigger.get());
    }
    if (auto* line = dynamic_cast<Tasks::ShowPlayerPathTask*>(entry.task.get())) lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->target.get(), building->spendingArea->transform()) << "first to the area";
  EXPECT_EQ(lines[1]->target.get(), building->locationLoadTrigger->transform()) << "then to the entrance";

  // The funnel's first step opens the list.
  auto* first = Step<Tasks::FTUEAnalyticsEventTask>(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->levelNumber, 1);

  auto migration = Engine::FindObjectOfType<Core::IntroTasksMigration>(true);
  ASSERT_TRUE(migration);
  EXPECT_EQ(migration->taskController.get(), intro.get());
  std::vector<std::string> named, listed;
  for (const auto& entry : migration->tasksToComplete) named.push_back(entry.uniqueID);
  for (const auto& entry : intro->Tasks()) listed.push_back(entry.uniqueID);
  EXPECT_EQ(named, listed);

  // The owner's city: every step saved as done, and the bus stays in its depot.
  EXPECT_TRUE(intro->IsAllTasksCompleted());
  auto bus = Engine::FindObjectOfType<Core::TrafficSystem::Bus>(true);
  ASSERT_TRUE(bus);
  EXPECT_FALSE(bus->gameObject()->activeSelf());
  EXPECT_FALSE(building->spendingArea->IsShowed()) << "a bought building's area stays hidden after the replay";
}

}  // namespace
}  // namespace ContentTests
