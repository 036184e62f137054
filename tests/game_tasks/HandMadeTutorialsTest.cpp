/*
 * Drives five tutorials by raising the events of their scene parts directly, then checks what
 * comes of it: markers, the guide path, the dialogue bubble, switched objects and saved flags. The
 * parts are mostly inactive objects, so no real payment, upgrade or tyre change has to be played
 * out. Progress is kept in PlayerPrefs as JSON, which is how a rebuilt tutorial knows to skip a
 * finished part. A tutorial has to be wired before its first Step or ManualAwake, and the events
 * raised after that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PanelTasksKit.h"
#include "engine/core/Pool.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Businesses/BusinessesService.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTiresAddState.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarTiresRemoveState.h"
#include "game/Core/Locations/General/TrashCan.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/TaskSystem/Obsolete/Tutorial_C1.h"
#include "game/Core/TaskSystem/Obsolete/Tutorial_CS.h"
#include "game/Core/TaskSystem/Obsolete/Tutorial_CT.h"
#include "game/Core/TaskSystem/Obsolete/Tutorial_GS.h"
#include "game/Core/TaskSystem/Obsolete/Tutorial_H1_Old.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/SceneLoader.h"

namespace {

using namespace Core::TaskSystem::Obsolete;
using Core::Businesses::BusinessData;
using Core::Businesses::SpendArea;
using Engine::GameObject;

template <class T>
Engine::Ptr<T> Dormant(const std::string& name) {
  auto go = GameObject::Create(name);
  // The object is switched off before the component is added, so the component joins an inactive
  // object and a test can decide when it wakes, as the ManualAwake calls below do.
  go->SetActive(false);
  return go->AddComponent<T>();
}

class HandMadeTutorialsTest : public TaskKit::PanelTaskTest {
 protected:
  void StartServices() override {
    // The locator is given raw pointers, so the fixture owns the services and releases them in
    // reverse order before the base stops. The two businesses differ by location key, which is how
    // the coffee house tells the gas station from another unlock.
    PanelTaskTest::StartServices();
    businesses = std::make_unique<Core::Businesses::BusinessesService>();
    locator->Register(businesses.get());
    scenes = std::make_unique<Infrastructure::Services::AllScenesData>();
    locator->Register(scenes.get());
    loader = std::make_unique<Infrastructure::Services::SceneLoader>();
    locator->Register(loader.get());
    gasStation.locationKey = LocationKey::GS_Gas_Station;
    postOffice.locationKey = LocationKey::PO_Post_Office;
  }
  void StopServices() override {
    loader.reset();
    scenes.reset();
    businesses.reset();
    PanelTaskTest::StopServices();
  }
  void TearDown() override {
    // The truck test points this static at a local object; clearing it keeps that pointer out of
    // the next test.
    Infrastructure::Services::UserExperienceData::Instance = nullptr;
    PanelTaskTest::TearDown();
  }
  // Counts by template key, and the tests hand the same template to the tutorials, so the number
  // covers the markers currently out, whichever tutorial spawned them.
  int Markers() const { return world->System<Engine::PoolSystem>().SpawnedCount(marker.key()); }
  std::string Bubble() const { return tutorial->spawnedDialogueBubbleUI ? tutorial->spawnedDialogueBubbleUI->ShownText() : ""; }
  Engine::Template marker{"T/Marker", [](GameObject& root) { root.AddComponent<Engine::ParticleSystem>(); }};
  std::unique_ptr<Core::Businesses::BusinessesService> businesses;
  std::unique_ptr<Infrastructure::Services::AllScenesData> scenes;
  std::unique_ptr<Infrastructure::Services::SceneLoader> loader;
  BusinessData gasStation;
  BusinessData postOffice;
};

// The coffee house's tutorial with its scene parts.
struct CoffeeHouse {
  Engine::Ptr<Core::UpgradableStuff> signboard = Dormant<Core::UpgradableStuff>("Signboard");
  Engine::Ptr<SpendArea> area = Dormant<SpendArea>("Area");
  // Active, unlike the other parts, because the tests check that the intro hides it and brings it
  // back.
  Engine::Ptr<Core::Interactions::InteractableArea> trash = GameObject::Create("Trash")->AddComponent<Core::Interactions::InteractableArea>();
  Engine::Ptr<Core::Locations::LocationLoadTrigger> exit = Dormant<Core::Locations::LocationLoadTrigger>("Exit");
  Engine::Ptr<Tutorial_C1> tutorial;

  CoffeeHouse(const Engine::Template& marker, bool withTrigger = true) {
    area->transform()->SetPosition(Engine::Vector3(2.0f, 0.0f, 3.0f));
    area->cost.value = 10;  // unpaid until the test says otherwise
    tutorial = GameObject::Create("Tutorial_C1")->AddComponent<Tutorial_C1>();
    tutorial->areaVfxPrefab = marker;
    tutorial->signboard = signboard;
    tutorial->spendingArea = area;
    tutorial->trashCan = trash;
    // With withTrigger false the exit still exists in the scene but is not handed over, which
    // leaves the tutorial to find it by itself.
    if (withTrigger) tutorial->locationTrigger = exit;
    tutorial->text1 = "Pay here";
    tutorial->text2 = "Off to the gas station";
  }
};

TEST_F(HandMadeTutorialsTest, TheCoffeeHouseIntroMarksTheAreaUntilPaidAndSavesUnderItsKey) {
  // U+0421 is the Cyrillic letter that looks like a Latin C. Typing the Latin one would give a
  // different key, and progress saved under this one would no longer be found.
  EXPECT_EQ(std::string(Tutorial_C1::kSaveKey), "Tutorial_data_\u0421" "1");
  CoffeeHouse c1(marker);
  Step();
  EXPECT_EQ(Markers(), 0);
  c1.signboard->onUpgradeComplete.Invoke(1);
  EXPECT_EQ(Markers(), 1);
  Advance(1.0);
  EXPECT_FALSE(c1.trash->gameObject()->activeSelf()) << "the other areas step back";
  EXPECT_EQ(Bubble(), "Pay here") << "after its 1 s";
  // The event alone ends the intro; the area's cost of 10 is still unpaid here. The marker goes at
  // once, while the hidden area is checked a second later.
  c1.area->OnComplete.Invoke(c1.area.get());
  EXPECT_EQ(Markers(), 0);
  Advance(1.0);
  EXPECT_TRUE(c1.trash->gameObject()->activeSelf());
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Tutorial_C1::kSaveKey), R"({"isIntroComplete":true,"isEndingComplete":false})");

  // A restart does not run the intro again.
  Engine::Object::Destroy(c1.tutorial->gameObject());
  Step();
  CoffeeHouse again(marker);
  Step();
  again.signboard->onUpgradeComplete.Invoke(1);
  EXPECT_EQ(Markers(), 0);
}

TEST_F(HandMadeTutorialsTest, TheCoffeeHouseIntroEndsAtOnceWhenTheAreaWasPaidBeforeTheSignboard) {
  CoffeeHouse c1(marker);
  // Spent equals cost, 10 of 10, so the area counts as paid before the signboard event arrives.
  // The intro is then saved as complete without leaving a marker or a bubble.
  c1.area->saveData.spentValue = c1.area->cost.value;
  ASSERT_TRUE(c1.area->IsComplete());
  Step();
  c1.signboard->onUpgradeComplete.Invoke(1);
  // A full second passes so that a bubble on its usual delay would have had time to appear.
  Advance(1.0);
  EXPECT_EQ(Markers(), 0) << "nothing left to point at";
  EXPECT_EQ(Bubble(), "");
  EXPECT_TRUE(c1.trash->gameObject()->activeSelf()) << "the other areas stay";
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Tutorial_C1::kSaveKey), R"({"isIntroComplete":true,"isEndingComplete":false})");
}

TEST_F(HandMadeTutorialsTest, TheCoffeeHouseEndingWaitsForTheGasStationAndLetsGoWhenDisabled) {
  CoffeeHouse c1(marker, false);
  Step();
  businesses->OnBusinessUnlocked.Invoke(&postOffice);
  EXPECT_FALSE(paths->IsPathShowing()) << "other businesses are ignored";
  businesses->OnBusinessUnlocked.Invoke(&gasStation);
  ASSERT_TRUE(paths->IsPathShowing());
  EXPECT_EQ(paths->EndTarget(), c1.exit->transform()) << "the scene's trigger, found although inactive";
  // Leaving through the trigger ends the path and saves the ending. The intro flag stays false
  // because the two parts are tracked separately.
  c1.exit->OnLocationLoadStart.Invoke(LocationKey::CT_City);
  EXPECT_FALSE(paths->IsPathShowing());
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Tutorial_C1::kSaveKey), R"({"isIntroComplete":false,"isEndingComplete":true})");

  // Disabled before the unlock: the lasting businesses service no longer reaches it.
  FreshStart();
  CoffeeHouse gone(marker);
  Step();
  // The later count is compared with this one and not with zero, as there may be other listeners;
  // the drop must be exactly the tutorial's own.
  const size_t listeners = businesses->OnBusinessUnlocked.Count();
  gone.tutorial->gameObject()->SetActive(false);
  EXPECT_EQ(businesses->OnBusinessUnlocked.Count(), listeners - 1);
  Engine::Object::Destroy(gone.tutorial->gameObject());
  Step();
  businesses->OnBusinessUnlocked.Invoke(&gasStation);
  EXPECT_FALSE(paths->IsPathShowing());
}

TEST_F(HandMadeTutorialsTest, TheGasStationLeadsToItsAreaThenToTheExitAndDropsADelayedBubbleWhenGone) {
  auto signboard = Dormant<Core::UpgradableStuff>("Signboard");
  auto area = Dormant<SpendArea>("Area");
  auto exitVfx = GameObject::Create("ExitVfx");
  exitVfx->SetActive(false);
  auto gs = GameObject::Create("Tutorial_GS")->AddComponent<Tutorial_GS>();
  gs->areaVfxPrefab = marker;
  gs->signboard = signboard;
  gs->spendingArea = area;
  gs->exitAreaVfx = exitVfx;
  gs->text1 = "Fill up";
  gs->text2 = "Well done";
  Step();
  // False must not start the tutorial; the same event with true brings both the path and the
  // marker.
  signboard->onStuffDisplayed.Invoke(false);
  EXPECT_FALSE(paths->IsPathShowing());
  signboard->onStuffDisplayed.Invoke(true);
  EXPECT_EQ(paths->EndTarget(), area->transform());
  EXPECT_EQ(Markers(), 1);
  area->OnComplete.Invoke(area.get());
  EXPECT_FALSE(paths->IsPathShowing());
  EXPECT_EQ(Markers(), 0);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("Tutorial_data_GS"), R"({"isPart1Complete":true,"isPart2Complete":false})");

  // Unlike the coffee house's unlock, the completion of a business other than the gas station is
  // enough here. The exit part then ends on the scene loader's event.
  businesses->OnBusinessCompleted.Invoke(&postOffice);
  EXPECT_TRUE(exitVfx->activeSelf());
  EXPECT_EQ(paths->EndTarget(), exitVfx->transform());
  loader->OnLocationLoadStart.Invoke(LocationKey::CT_City);
  EXPECT_FALSE(exitVfx->activeSelf());
  EXPECT_EQ(Engine::PlayerPrefs::GetString("Tutorial_data_GS"), R"({"isPart1Complete":true,"isPart2Complete":true})");

  // Gone before its delayed bubble: the bubble never comes.
  Engine::PlayerPrefs::DeleteAll();
  // A new signboard keeps the first tutorial, which was wired to the old one, out of this part.
  signboard = Dormant<Core::UpgradableStuff>("Signboard");
  gs = GameObject::Create("Tutorial_GS")->AddComponent<Tutorial_GS>();
  gs->areaVfxPrefab = marker;
  gs->signboard = signboard;
  gs->spendingArea = area;
  gs->text1 = "Late";
  Step();
  signboard->onStuffDisplayed.Invoke(true);
  // Destroyed after the event but before the bubble's delay has passed; the two seconds below give
  // a pending bubble ample time to show. The marker must be handed back as well.
  Engine::Object::Destroy(gs->gameObject());
  Step();
  Advance(2.0);
  // Compared with the new text and not with an empty string, because a bubble from the first half
  // may still be up.
  EXPECT_NE(Bubble(), "Late");
  EXPECT_EQ(Markers(), 0);
}

TEST_F(HandMadeTutorialsTest, TheCarServiceWalksThroughTheFirstTyreChangeThenToTheExit) {
  using Core::InteractableItems::ItemHolder;
  using Core::InteractableItems::Items::ItemSpawner;
  // The holder sits on the spawner's own object, and the test raises its events to report tyres
  // being taken, so no items have to be spawned.
  auto spawnerWithHolder = [](const std::string& name) {
    auto spawner = Dormant<ItemSpawner>(name);
    spawner->itemsHolder = spawner->gameObject()->AddComponent<ItemHolder>();
    return spawner;
  };
  auto nameBoard = Dormant<Core::UpgradableStuff>("NameBoard");
  auto temp = spawnerWithHolder("TempTires");
  auto remove = Dormant<Core::CarService::CarTiresRemoveState>("TiresRemove");
  // Two wheels give two markers. The first removal leaves one; the second takes that one away and
  // puts one at the trash can, so the count stays at 1.
  remove->itemsSpawners = {spawnerWithHolder("Wheel_1"), spawnerWithHolder("Wheel_2")};
  auto add = Dormant<Core::CarService::CarTiresAddState>("TiresAdd");
  auto trash = Dormant<Core::Interactable::TrashCan>("Trash");
  trash->interactableArea = GameObject::Create("TrashArea")->AddComponent<Core::Interactions::InteractableArea>();
  auto exitVfx = GameObject::Create("ExitVfx");
  exitVfx->SetActive(false);
  // What the hero carries, thrown away in the trash can.
  if (!Player().ItemsHolder()) Player().itemsHolder = Player().gameObject()->AddComponent<Core::Characters::CharacterItemHolder>();
  auto cs = GameObject::Create("Tutorial_CS")->AddComponent<Tutorial_CS>();
  cs->areaVfxPrefab = marker;
  cs->nameBoard = nameBoard;
  cs->tempTiresSpawner = temp;
  cs->trashCan = trash;
  cs->removeTireServiceStage = remove;
  cs->addTireServiceStage = add;
  cs->exitAreaVfx = exitVfx;
  cs->text1 = "Take the old tyres off";
  cs->text2 = "Throw one away";
  cs->text3 = "Fit a new one";
  Step();
  EXPECT_TRUE(temp->gameObject()->activeSelf()) << "the spare tyres are out for the first change";

  // The state starts only counts once the name board is up.
  remove->OnStateStart().Invoke(remove.get(), nullptr);
  EXPECT_EQ(Markers(), 0);
  nameBoard->onStuffDisplayed.Invoke(true);
  remove->OnStateStart().Invoke(remove.get(), nullptr);
  EXPECT_EQ(Bubble(), "Take the old tyres off");
  EXPECT_EQ(Markers(), 2) << "one at each wheel";
  remove->itemsSpawners[0]->ItemsHolder()->OnItemRemoved.Invoke(remove->itemsSpawners[0]->ItemsHolder().get(), nullptr);
  EXPECT_EQ(Markers(), 1);
  remove->itemsSpawners[1]->ItemsHolder()->OnItemRemoved.Invoke(remove->itemsSpawners[1]->ItemsHolder().get(), nullptr);
  EXPECT_EQ(Markers(), 1) << "the last wheel's marker moves to the trash can";
  EXPECT_EQ(Bubble(), "Throw one away");
  auto* carried = Player().ItemsHolder();
  // Raised on the hero's holder and not on the trash can: the tutorial moves on when the last
  // carried item leaves the hero.
  carried->OnLastItemRemoved.Invoke(carried, nullptr);
  EXPECT_EQ(Bubble(), "Fit a new one");
  EXPECT_EQ(Markers(), 1) << "now at the spare tyres";
  // The first part is saved when the adding state completes, while the marker at the spare tyres
  // is still out. That marker waits for the last spare to be taken.
  add->OnStateComplete().Invoke(add.get(), nullptr);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("Tutorial_data_CS"), R"({"isPart1Complete":true,"isPart2Complete":false})");
  temp->ItemsHolder()->OnLastItemRemoved.Invoke(temp->ItemsHolder().get(), nullptr);
  EXPECT_EQ(Markers(), 0);
  // 0.9 s falls short of the 1 s delay; 0.9 + 0.2 = 1.1 s is past it.
  Advance(0.9);
  EXPECT_TRUE(temp->gameObject()->activeSelf());
  Advance(0.2);
  EXPECT_FALSE(temp->gameObject()->activeSelf()) << "switched off 1 s after the last spare is taken";

  businesses->OnBusinessCompleted.Invoke(&postOffice);
  EXPECT_TRUE(exitVfx->activeSelf());
  EXPECT_EQ(paths->EndTarget(), exitVfx->transform());
  loader->OnLocationLoadStart.Invoke(LocationKey::CT_City);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("Tutorial_data_CS"), R"({"isPart1Complete":true,"isPart2Complete":true})");

  // Gone with its switch-off pending: nothing is touched; a later visit keeps the spares away.
  temp->gameObject()->SetActive(true);
  temp->ItemsHolder()->OnLastItemRemoved.Add([](auto*, auto*) {});
  Engine::Object::Destroy(cs->gameObject());
  Step();
  EXPECT_FALSE(paths->IsPathShowing());
  auto again = GameObject::Create("Tutorial_CS")->AddComponent<Tutorial_CS>();
  // The spares were switched on again above, so finding them off below proves that this new
  // tutorial did it. No other part is wired, so a finished first part must get by without them.
  again->tempTiresSpawner = temp;
  Step();
  EXPECT_FALSE(temp->gameObject()->activeSelf()) << "a finished first part switches the spares off at once";
}

TEST_F(HandMadeTutorialsTest, TheOldTruckTutorialOnlyMigratesWithTheStepsFlagAndRunsItselfWithout) {
  Infrastructure::Services::UserExperienceData experience;
  for (bool steps : {true, false}) {
    SCOPED_TRACE(steps ? "steps on: migrate" : "steps off: old tutorial");
    FreshStart();
    experience.remoteData.isHotDogTruckStepsTutorialEnabled = steps;
    Infrastructure::Services::UserExperienceData::Instance = &experience;
    Core::Infrastructure::Saves::SaveLoadSystem::Save("Tutorial_data_H1", Tutorial_H1_Old::SaveData{true, true});
    NewController("truck_tasks");
    AddTask("First", "truck_first");
    AddTask("Second", "truck_second");
    AddTask("Third", "truck_third");
    auto old = Dormant<Tutorial_H1_Old>("Tutorial_H1_Old");
    // Fills the migration list with one entry per old save flag, named after it. The task ids are
    // then entered by hand; Third gets none, so the migration leaves it to be played.
    old->OnValidate();
    ASSERT_EQ(old->saveMigrationData.size(), 2u);
    EXPECT_EQ(old->saveMigrationData[0].oldSaveID, "firstPartComplete");
    EXPECT_EQ(old->saveMigrationData[1].oldSaveID, "secondPartComplete");
    old->saveMigrationData[0].taskSaveID = "truck_first";
    old->saveMigrationData[1].taskSaveID = "truck_second";
    old->taskController = controller;
    // Has to run before the controller wakes, since the migrated ids are what it resumes from.
    // With the steps flag on, both old parts become completed steps and the list stays on; with it
    // off, neither id is marked and the list is switched off.
    old->ManualAwake();
    EXPECT_EQ(controller->IsWork(), steps) << "the old tutorial switches the list off";
    EXPECT_EQ(controller->IsCompletedID("truck_first"), steps);
    EXPECT_EQ(controller->IsCompletedID("truck_second"), steps);
    if (steps) {
      controller->ManualAwake();
      controller->ManualStart();
      EXPECT_EQ(journal.back(), "Third start") << "the controller resumes past the migrated steps";
    }
  }
  // Only the first part: only its step.
  FreshStart();
  experience.remoteData.isHotDogTruckStepsTutorialEnabled = true;
  Core::Infrastructure::Saves::SaveLoadSystem::Save("Tutorial_data_H1", Tutorial_H1_Old::SaveData{true, false});
  NewController("truck_tasks");
  auto old = Dormant<Tutorial_H1_Old>("Tutorial_H1_Old");
  old->saveMigrationData = {{"firstPartComplete", "truck_first"}, {"", "dropped"}, {"secondPartComplete", "truck_second"}};
  // Three entries go in and the one with an empty old id goes out, 3 - 1 = 2. The task ids already
  // entered must survive, as the migration below depends on them.
  old->OnValidate();
  EXPECT_EQ(old->saveMigrationData.size(), 2u) << "an entry without an old id is dropped";
  old->taskController = controller;
  old->ManualAwake();
  // The controller has no tasks here: an id can be marked complete without a step that carries it.
  EXPECT_TRUE(controller->IsCompletedID("truck_first"));
  EXPECT_FALSE(controller->IsCompletedID("truck_second"));
}

TEST_F(HandMadeTutorialsTest, TheOldCityTutorialReadsItsFlagsByName) {
  Tutorial_CT::SaveData saved;
  saved.startSceneComplete = true;
  saved.nineBusinessComplete = true;
  Core::Infrastructure::Saves::SaveLoadSystem::Save("Tutorial_data", saved);
  auto ct = Dormant<Tutorial_CT>("Tutorial_CT");
  ct->ManualAwake();
  EXPECT_TRUE(ct->GetData("startSceneComplete"));
  EXPECT_TRUE(ct->GetData("nineBusinessComplete"));
  EXPECT_FALSE(ct->GetData("secondBusinessComplete"));
  EXPECT_FALSE(ct->GetData("tenthBusinessComplete"));
  // An unset flag and an unknown name both read as false, so the log line is what tells them
  // apart.
  EXPECT_TRUE(log.Contains("no flag named"));
}

}  // namespace
