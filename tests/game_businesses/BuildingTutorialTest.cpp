/*
 * Checks how a building's tutorial list is woken, started, saved and replayed when the city loads.
 * A template spawns the truck's building with a task controller, two steps that note every call
 * made to them, and a migration that names the steps a purchase has already settled. LoadCity runs
 * the awake pass and then the start pass, and can be repeated against the same store to play a
 * later load. The tests compare the order of the notes and the saved list of finished ids.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Businesses/CityBusinessPlacement.h"
#include "game/Core/Businesses/CityPlacement.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/TaskSystem/BusinessTutorialMigration.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::BusinessBuilding;
using Core::Businesses::BusinessData;
using Core::Businesses::CityBusinessPlacement;
using Core::TaskSystem::TaskController;
using Engine::GameObject;
using Engine::Ptr;
using Strings = std::vector<std::string>;
namespace Svc = Infrastructure::Services;

// A step that notes its calls and completes when told.
class NotedStep : public Core::TaskSystem::BasicTask {
 public:
  Strings* notes = nullptr;
  void Init() override { Note("init"); }
  void StartTask() override { Note("start"); }
  void CompleteTaskImmediately() override { Note("immediate"); }
  // Completion comes only when a test calls this, so a started step stays open and the controller
  // cannot run ahead.
  void Finish() { RaiseComplete(); }

 private:
  // The pointer is used unchecked, so it must be set before the controller calls Init.
  // BuildBuilding sets it right after adding the step.
  void Note(const char* what) { notes->push_back(gameObject()->name() + " " + what); }
};

// The city with one slot and the truck's building, whose list has two steps done by a purchase.
class BuildingTutorialTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    levels.levelsData = {{1, 10, 0, ""}};
    locator.Init();
    locator.Register(&globalData);
    globalData.OnServiceCreated();
    locator.Register(&catalogue);
    locator.Register(&levels);
    truck.uniqueID = "CT_building_H1";
    truck.locationKey = LocationKey::H1_HotDog_Truck;
    // Must equal the key LoadCity gives its slot, which is how the building finds its place.
    truck.cityPlacementKey = CityPlacementKey::Placement_1;
    truck.businessBuilding = Engine::Template("Building", [this](GameObject& root) { BuildBuilding(root); });
    catalogue.businesses.emplace_back(&truck);
  }

  void BuildBuilding(GameObject& root) {
    auto building = root.AddComponent<BusinessBuilding>();
    building->data = Ptr<BusinessData>(&truck);
    auto controller = root.AddComponent<TaskController>();
    controller->uniqueID = "CT_building_H1_tutorial";
    for (const char* name : {"offer", "walk"}) {
      auto step = GameObject::Create(name);
      step->transform()->SetParent(root.transform(), false);
      auto noted = step->AddComponent<NotedStep>();
      noted->notes = &notes;
      // These ids, not the object names, go into the save. The migration list below and the stored
      // JSON in the tests must spell them the same way.
      controller->tasks.push_back({noted, std::string("id_") + name});
    }
    auto migration = root.AddComponent<Core::TaskSystem::BusinessTutorialMigration>();
    migration->businessData = Ptr<BusinessData>(&truck);
    migration->onPurchasedTask = {"id_offer", "id_walk"};
    building->tutorialTaskController = controller;
    building->businessTutorialMigration = migration;
  }

  // The city scene's two passes, as its queue runs them; a second call is the next load.
  BusinessBuilding& LoadCity() {
    // The old city is destroyed and a Step is run before the new one is made, so the two do not
    // overlap. The notes are cleared after that, leaving only those of the new load.
    if (slot) GameObject::Destroy(slot->gameObject());
    if (placement) GameObject::Destroy(placement->gameObject());
    Step();
    notes.clear();
    slot = GameObject::Create("Slot")->AddComponent<Core::Businesses::CityPlacement>();
    slot->cityPlacementKey = CityPlacementKey::Placement_1;
    placement = GameObject::Create("CityBusinessPlacement")->AddComponent<CityBusinessPlacement>();
    placement->ManualAwake();
    // A copy taken between the passes, so a test can tell what awake did from what start added.
    awakeNotes = notes;
    placement->ManualStart();
    return *placement->GetBusinessBuilding(LocationKey::H1_HotDog_Truck);
  }
  // Index 0 is the offer and 1 the walk, in the order BuildBuilding adds them.
  NotedStep& StepOf(BusinessBuilding& b, size_t i) {
    return *dynamic_cast<NotedStep*>(b.tutorialTaskController->tasks[i].task.get());
  }

  Svc::ServiceLocator locator;
  Svc::GlobalData globalData;
  Core::Businesses::AllBusinessesData catalogue;
  Core::Stars::LevelUpData levels;
  BusinessData truck;
  Ptr<Core::Businesses::CityPlacement> slot;
  Ptr<CityBusinessPlacement> placement;
  Strings notes;
  Strings awakeNotes;
};

TEST_F(BuildingTutorialTest, TheBuildingWakesItsListAndTheCitysStartPassStartsIt) {
  BusinessBuilding& b = LoadCity();
  EXPECT_EQ(awakeNotes, (Strings{"offer init", "walk init"})) << "woken with the building, nothing started";
  EXPECT_EQ(notes, (Strings{"offer init", "walk init", "offer start"}));
  // The steps are finished in list order, since the second starts only after the first is done.
  StepOf(b, 0).Finish();
  StepOf(b, 1).Finish();
  EXPECT_TRUE(b.tutorialTaskController->IsAllTasksCompleted());
  EXPECT_EQ(store->GetString("CT_building_H1_tutorial"), R"({"completeTasksID":["id_offer","id_walk"]})");

  // Halfway on the next load: the first step is replayed, the second starts.
  store->SetString("CT_building_H1_tutorial", R"({"completeTasksID":["id_offer"]})");
  LoadCity();
  EXPECT_EQ(notes, (Strings{"offer init", "walk init", "offer immediate", "walk start"}));
}

TEST_F(BuildingTutorialTest, AnOwnerOfTheTruckNeverRunsThePrePurchaseStepsAgain) {
  // The purchase is recorded but no finished steps are saved, so on the first load the ids can
  // come only from the migration.
  globalData.saveData->purchasedBusinesses.Add(LocationKey::H1_HotDog_Truck);
  for (int load = 0; load < 3; ++load) {
    SCOPED_TRACE(load);
    BusinessBuilding& b = LoadCity();
    // Both steps are replayed as immediate and neither gets a start, on the first load as on the
    // later ones, where the saved list already holds both ids.
    EXPECT_EQ(notes, (Strings{"offer init", "walk init", "offer immediate", "walk immediate"}));
    EXPECT_TRUE(b.tutorialTaskController->IsAllTasksCompleted());
    EXPECT_EQ(store->GetString("CT_building_H1_tutorial"), R"({"completeTasksID":["id_offer","id_walk"]})")
        << "the migration's ids are written once";
  }
}

}  // namespace
