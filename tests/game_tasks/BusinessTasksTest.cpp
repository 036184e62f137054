/*
 * Runs short task lists against a fake city and checks when each business or building-part step
 * lets the list move on. The step under test is followed by a plain task, so the journal entry
 * "Next start" is the sign that the step completed. The fixture registers a business catalogue,
 * the internet status and the clock with the locator on every start of the services, and takes
 * them down in reverse. Tests fill the saves or the part first, configure the step, then call Run,
 * because steps that look at the state on starting do so during that call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TaskKit.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/BuildSystem/BuildingPart.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/BusinessCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/BusinessPurchaseTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitBuildingPartBuildCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitBuildingPartBuildStartTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitBuildingPartTimerEndTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitBusinessCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitBusinessEnabledTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitBusinessPartCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitLastBusinessCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Business_Task/WaitPreviousBusinessCompleteTask.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Core::BuildSystem::BuildingPart;
using Core::Businesses::BusinessData;

// The catalogue is rebuilt from the owned businesses each time the services start, so a test that
// changes that list has to restart before its tasks can see the change.
class BusinessTasksTest : public TaskKit::TaskTest {
 protected:
  void StartServices() override {
    TaskTest::StartServices();
    catalogue = std::make_unique<Core::Businesses::AllBusinessesData>();
    // The catalogue receives raw pointers while the unique pointers stay in owned, so a business
    // must live as long as the catalogue is used.
    for (auto& b : owned) catalogue->businesses.emplace_back(b.get());
    locator->Register(catalogue.get());
    // A part's build timer runs on the game clock.
    internet = std::make_unique<Infrastructure::Services::InternetStatus>();
    clock = std::make_unique<Infrastructure::Services::UserTimeTracker>();
    locator->Register(internet.get());
    locator->Register(clock.get());
  }
  void StopServices() override {
    // Reverse order of construction, and all of it before the base class stops the services these
    // objects were registered with.
    clock.reset();
    internet.reset();
    catalogue.reset();
    TaskTest::StopServices();
  }

  // The truck (0 stars) and the coffee house (9), both placed in the city.
  void TwoBusinesses() {
    // The truck comes first both in the list and by required stars, so "previous" and "last" have
    // one clear answer: the truck precedes the coffee house, and the coffee house is last.
    for (auto [id, key, slot, stars] : {std::tuple{"CT_building_H1", LocationKey::H1_HotDog_Truck, CityPlacementKey::Placement_1, 0},
                                        {"CT_building_C1", LocationKey::C1_Coffee_House, CityPlacementKey::Placement_2, 9}}) {
      auto b = std::make_unique<BusinessData>();
      b->uniqueID = id;
      b->locationKey = key;
      b->cityPlacementKey = slot;
      b->requiredStars = stars;
      owned.push_back(std::move(b));
    }
    // The services started with an empty catalogue; only another start copies the two new entries
    // into it.
    Restart();
  }
  // The step is returned before the list runs, so callers can still set its fields. Run must come
  // after that.
  template <class T>
  Engine::Ptr<T> Listed() {
    NewController();
    auto step = AddTask<T>("Step", "step");
    AddTask("Next", "next");
    return step;
  }
  // Looks at the latest journal entry only. That is enough because the "Next" task is last in the
  // list and the tests leave it unfinished, so nothing follows its start. The empty check keeps
  // back() from being called on an empty journal.
  bool NextStarted() const { return !journal.empty() && journal.back() == "Next start"; }
  Engine::Ptr<BuildingPart> Part() {
    auto part = Engine::GameObject::Create("Part")->AddComponent<BuildingPart>();
    // The id is fixed so that a part created after a restart finds the save written by the earlier
    // one; it has to match the id passed in Load.
    part->uniqueID = "test_part";
    part->hasVisualSelection = false;
    return part;
  }
  // Reads the part's save, as its building does when the city starts.
  static void Load(BuildingPart& part) { part.Init(Core::BuildSystem::BuildingPartData{"test_part", 0, 30, 60, false}); }
  // Ends the build without waiting for real time. The part must already have a timer, so callers
  // use StartBuilding first.
  static void EndTimer(BuildingPart& part) { part.timer->Complete(); }

  std::vector<std::unique_ptr<BusinessData>> owned;
  std::unique_ptr<Core::Businesses::AllBusinessesData> catalogue;
  std::unique_ptr<Infrastructure::Services::InternetStatus> internet;
  std::unique_ptr<Infrastructure::Services::UserTimeTracker> clock;
};

// Of the three marking steps only the first completion changes a collection. The truck is already
// in the purchased list, so that step adds nothing, and the second completion finds the key
// present: 0 + 1 + 0 gives one change. All three steps still complete, or "Next" would not start.
TEST_F(BusinessTasksTest, MarkingABusinessAddsItsKeyOnceAndCompletesAtStart) {
  // Added before the listeners are attached, so this change is not counted.
  Saves().purchasedBusinesses.Add(LocationKey::H1_HotDog_Truck);
  int changes = 0;
  Saves().purchasedBusinesses.OnCollectionChanged.Add([&](std::vector<LocationKey>&) { ++changes; });
  Saves().completedBusinesses.OnCollectionChanged.Add([&](std::vector<LocationKey>&) { ++changes; });
  NewController();
  AddTask<BusinessPurchaseTask>("Bought", "bought")->locationKey = LocationKey::H1_HotDog_Truck;
  AddTask<BusinessCompleteTask>("Done", "done")->locationKey = LocationKey::H1_HotDog_Truck;
  AddTask<BusinessCompleteTask>("DoneAgain", "done_again")->locationKey = LocationKey::H1_HotDog_Truck;
  AddTask("Next", "next");
  Run();
  EXPECT_TRUE(NextStarted());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Saves().purchasedBusinesses.Count(), 1);
  EXPECT_EQ(Saves().completedBusinesses.Count(), 1);
}

// With the check on, the saved key completes the step at once. With it off, the same key is
// ignored until the collection next changes.
TEST_F(BusinessTasksTest, WaitingForACompletedBusinessLooksAtStartOnlyWhenAsked) {
  for (bool check : {true, false}) {
    SCOPED_TRACE(check);
    FreshStart();
    Saves().completedBusinesses.Add(LocationKey::H1_HotDog_Truck);
    auto step = Listed<WaitBusinessCompleteTask>();
    step->locationKey = LocationKey::H1_HotDog_Truck;
    step->checkAlreadyCompleted = check;
    Run();
    EXPECT_EQ(NextStarted(), check);
    // The step reacts to the change event but tests for its own key, so adding the coffee house
    // completes a wait for the truck.
    Saves().completedBusinesses.Add(LocationKey::C1_Coffee_House);  // any change that still holds the key
    EXPECT_TRUE(NextStarted());
    // Holds on both paths: a step that completed at start must not leave a listener behind either.
    EXPECT_EQ(Saves().completedBusinesses.OnCollectionChanged.Count(), 0u);
  }
}

// These waits have no event to hear and poll the saves, so every change is followed by a couple of
// frames before the result is read.
TEST_F(BusinessTasksTest, WaitingForThePreviousOrLastBusinessTestsOnceAFrameFromTheStart) {
  TwoBusinesses();
  struct Case {
    const char* name;
    bool previous;
    LocationKey of;
    bool atStart;
  };
  // The first business has nothing before it and completes at start. The second needs the truck,
  // and the "last" wait needs the coffee house.
  for (const Case& c : {Case{"previous of the first", true, LocationKey::H1_HotDog_Truck, true},
                        Case{"previous of the second", true, LocationKey::C1_Coffee_House, false},
                        Case{"last", false, LocationKey::None, false}}) {
    SCOPED_TRACE(c.name);
    FreshStart();
    if (c.previous)
      Listed<WaitPreviousBusinessCompleteTask>()->businessData = catalogue->businessDataByKey.at(c.of);
    else
      Listed<WaitLastBusinessCompleteTask>();
    Run();
    EXPECT_EQ(NextStarted(), c.atStart);
    Saves().completedBusinesses.Add(LocationKey::H1_HotDog_Truck);
    Step(2);
    // With only the truck done, both "previous" cases have moved on, while the "last" case is
    // false || false and still waits for the coffee house.
    EXPECT_EQ(NextStarted(), c.atStart || c.previous);
    Saves().completedBusinesses.Add(LocationKey::C1_Coffee_House);
    Step(2);
    EXPECT_TRUE(NextStarted());
  }
  owned.clear();
  FreshStart();
  Listed<WaitLastBusinessCompleteTask>();
  Run();
  EXPECT_TRUE(NextStarted()) << "an empty catalogue has no business to wait for";
}

// The flag is a plain field that announces nothing, so the step has to look at it each frame. The
// second half shows that this polling ends when the step is destroyed.
TEST_F(BusinessTasksTest, WaitingForASwitchedOnBusinessTestsEveryFrameAndStopsWithItsList) {
  BusinessData business;
  business.isEnableBusiness = false;
  auto step = Listed<WaitBusinessEnabledTask>();
  step->businessData = Engine::Ptr<BusinessData>(&business);
  int raised = 0;
  step->OnComplete().Add([&](Core::TaskSystem::TaskBase*) { ++raised; });
  Run();
  Step(3);
  EXPECT_FALSE(NextStarted());
  business.isEnableBusiness = true;
  Step(2);
  EXPECT_TRUE(NextStarted());

  FreshStart();
  business.isEnableBusiness = false;
  step = Listed<WaitBusinessEnabledTask>();
  step->businessData = Engine::Ptr<BusinessData>(&business);
  raised = 0;
  // Once the list is emptied "Next" can no longer start, so completion is counted on the step
  // itself.
  step->OnComplete().Add([&](Core::TaskSystem::TaskBase*) { ++raised; });
  Run();
  controller->tasks.clear();  // keep the step's object alive while its list goes
  // Run after the list has let go of the step. If the polling survived this call, the flag set
  // below would raise the completion within the three frames.
  step->ManualOnDestroy();
  business.isEnableBusiness = true;
  Step(3);
  EXPECT_EQ(raised, 0);
}

// The part is finished while an earlier task is current, so its completion event passes before the
// step subscribes. With the check the step sees the built part when it starts; without it, it
// completes when the part later loads as built.
TEST_F(BusinessTasksTest, APartBuiltBeforeItsWaitIsCurrentCountsOnlyThroughTheStartCheck) {
  for (bool check : {true, false}) {
    SCOPED_TRACE(check);
    FreshStart();
    auto part = Part();
    NewController();
    auto first = AddTask("First", "first");
    auto step = AddTask<WaitBusinessPartCompleteTask>("Step", "step");
    AddTask("Next", "next");
    step->targetBuildingPart = part;
    step->checkAlreadyCompleted = check;
    Run();
    part->StartBuilding();
    part->CompleteBuilding();  // heard with nobody listening
    first->Finish();
    EXPECT_EQ(NextStarted(), check);
    Load(*part);  // the other event still listens
    EXPECT_TRUE(NextStarted());
    // The step listens to two events and must drop both, whichever one completed it.
    EXPECT_EQ(part->onBuildComplete.Count() + part->onBuildCompleteImmediately.Count(), 0u);
  }
}

TEST_F(BusinessTasksTest, BuildingPartWaitsCompleteAtStartOrOnTheirEventOrWhenThePartLoadsBuilt) {
  enum class Kind { Start, Timer, Complete };
  enum class State { Fresh, Building, TimerEnded, Built };
  struct Case {
    const char* name;
    Kind kind;
    State at;
    bool atStart;
  };
  // A later state satisfies an earlier wait but not the reverse: a built part passes the timer
  // wait, whereas a part whose timer has ended is not yet complete.
  const Case cases[] = {
      {"start wait, building", Kind::Start, State::Building, true},
      {"start wait, fresh", Kind::Start, State::Fresh, false},
      {"timer wait, timer ended", Kind::Timer, State::TimerEnded, true},
      {"timer wait, built", Kind::Timer, State::Built, true},
      {"timer wait, building", Kind::Timer, State::Building, false},
      {"complete wait, built", Kind::Complete, State::Built, true},
      {"complete wait, timer ended", Kind::Complete, State::TimerEnded, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    auto part = Part();
    // Every state except Fresh goes through StartBuilding, which also gives EndTimer a timer to
    // complete.
    if (c.at != State::Fresh) part->StartBuilding();
    if (c.at == State::TimerEnded) EndTimer(*part);
    if (c.at == State::Built) part->CompleteBuilding();
    Engine::Ptr<Core::WaitBuildingPartTaskBase> step;
    if (c.kind == Kind::Start) step = Listed<Core::WaitBuildingPartBuildStartTask>();
    if (c.kind == Kind::Timer) step = Listed<Core::WaitBuildingPartTimerEndTask>();
    if (c.kind == Kind::Complete) step = Listed<Core::WaitBuildingPartBuildCompleteTask>();
    step->buildingPart = part;
    Run();
    EXPECT_EQ(NextStarted(), c.atStart);
    if (!c.atStart) {
      // Its own event, or the part loading as built from its save.
      if (c.kind == Kind::Start) part->StartBuilding();
      if (c.kind == Kind::Timer) Load(*part);
      if (c.kind == Kind::Complete) part->CompleteBuilding();
      if (c.kind == Kind::Timer) {
        // Loading a part that is still under construction must not complete the timer wait; the
        // end of the timer afterwards must still reach it.
        EXPECT_FALSE(NextStarted()) << "not built yet";
        EndTimer(*part);
      }
      EXPECT_TRUE(NextStarted());
    }
    EXPECT_EQ(part->onBuildCompleteImmediately.Count(), 0u);
  }
}

// The restart keeps the save, so a new part with the same id loads as built. The listener is
// attached before Load because the announcement is made during that call. A part loaded this way
// answers false to IsTimerEnd, so the timer alone does not tell whether building is over.
TEST_F(BusinessTasksTest, APartSavedAsBuiltAnnouncesItWhenItLoads) {
  auto part = Part();
  part->StartBuilding();
  part->CompleteBuilding();
  Restart();
  auto loaded = Part();
  int announced = 0;
  loaded->onBuildCompleteImmediately.Add([&](BuildingPart*) { ++announced; });
  Load(*loaded);
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(loaded->IsBuildCompleted());
  EXPECT_FALSE(loaded->IsTimerEnd());
}

}  // namespace
