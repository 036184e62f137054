/*
 * Runs the tutorial steps tied to single venues: effects, the truck's exit lock, parcel trucks,
 * terrarium rules and the car service. Most tests build the venue's objects, list the steps on a
 * controller, call Run and look at the objects afterwards. Resuming is played by writing step ids
 * to the store before Run, so the listed steps are replayed instead of started. Restart and
 * FreshStart drop the world, so objects, controller and steps are made again after each. Waits for
 * a single event go through CheckStartedWait with a function that raises it and one that counts
 * its listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WaitKit.h"
#include "engine/core/Pool.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/DoorsSystem/OneSideRotateDoor.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarHoodOpenState.h"
#include "game/Core/Locations/PO_PostOffice/ColorParcelItemSpawner.h"
#include "game/Core/Locations/PO_PostOffice/OutputParcelStorage.h"
#include "game/Core/Locations/Z1_Zoo/Z1_TerrariumPlace.h"
#include "game/Core/TaskSystem/Tasks/CarService_Task/WaitCarServiceStateComplete_Task.h"
#include "game/Core/TaskSystem/Tasks/HotDogTruck_Task/HotDogTruckExitTasks.h"
#include "game/Core/TaskSystem/Tasks/PostOffice_Task/ParcelTruckWaits.h"
#include "game/Core/TaskSystem/Tasks/Vfx_Task/VfxTasks.h"
#include "game/Core/TaskSystem/Tasks/Zoo_Task/TerrariumChangeTransitionSettingsTask.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Core::Interactable::Z1_TerrariumPlace;
using Engine::GameObject;
using Engine::Vector3;
using TaskKit::EventWait;

// Venue objects are made switched off: only their events and fields take part.
template <class T>
Engine::Ptr<T> Dormant(const std::string& name) {
  // The object goes off before the component is added, so the component never sits on an active
  // object.
  auto go = GameObject::Create(name);
  go->SetActive(false);
  return go->AddComponent<T>();
}

class VenueTasksTest : public TaskKit::WaitTest {
 protected:
  // Instance may point at this fixture's experience member, so it is cleared before the fixture
  // goes.
  void TearDown() override {
    Infrastructure::Services::UserExperienceData::Instance = nullptr;
    WaitTest::TearDown();
  }
  // Stores the ids under the key that NewController uses by default. An empty list is written too,
  // which leaves a save without any step in it.
  void SaveDone(const std::vector<std::string>& ids) {
    Core::Infrastructure::Saves::SaveLoadSystem::Save("test_tasks", Core::TaskSystem::TaskController::SaveData{ids});
  }
  // Sets the flag and makes this fixture's data the current one; until it is called in a test,
  // that test has not set an Instance.
  void ExitLock(bool on) {
    experience.remoteData.isHotDogTruckExitLockerEnabled = on;
    Infrastructure::Services::UserExperienceData::Instance = &experience;
  }
  // Counts the effects that are out of the pool of the current world. Restart makes a new world,
  // so effects of an earlier run are not in the number.
  int Spawned() const { return world->System<Engine::PoolSystem>().SpawnedCount(spark.key()); }

  Engine::Template spark{"T/Spark", [](GameObject& root) { root.AddComponent<Engine::ParticleSystem>(); }};
  Infrastructure::Services::UserExperienceData experience;
};

TEST_F(VenueTasksTest, AnEffectIsPlacedAfterItsStepAndGoesBackToThePoolOnce) {
  auto point = GameObject::Create("Point");
  point->transform()->SetPosition(Vector3(3.0f, 0.0f, 1.0f));
  NewController();
  auto spawn = AddTask<SpawnVfxTask>("Spawn", "spawn");
  spawn->vfxPrefab = spark;
  spawn->spawnPoint = point->transform();
  // Stands between spawn and despawn, so the list stops there and the effect can be looked at.
  auto hold = AddTask("Hold", "hold");
  AddTask<DespawnVfxTask>("Despawn", "despawn")->spawnVfxTask = spawn;
  AddTask("Next", "next");
  Run();
  // An assertion, because the next lines go through the pointer.
  ASSERT_TRUE(spawn->SpawnedVfx);
  EXPECT_EQ(spawn->SpawnedVfx->transform()->position(), Vector3(3.0f, 0.0f, 1.0f));
  // Without a parent the effect does not go when the controller's object is destroyed, so the
  // spawn step has to return it itself.
  EXPECT_EQ(spawn->SpawnedVfx->transform()->parent(), nullptr);
  EXPECT_EQ(Spawned(), 1);
  // Lets the list run on: the despawn step returns the effect and completes at once, and Next
  // starts. The spawn step's own reference must be empty by then.
  hold->Finish();
  EXPECT_TRUE(NextStarted());
  EXPECT_FALSE(spawn->SpawnedVfx);
  EXPECT_EQ(Spawned(), 0);
  Engine::Object::Destroy(controller->gameObject());
  Step();
  EXPECT_EQ(Spawned(), 0) << "the spawn step's clean-up skips the returned effect";

  // Passed in an earlier run: placed, then removed again, in list order.
  Restart();
  // Restart keeps the journal, so the lines of the first run are dropped here by hand.
  journal.clear();
  SaveDone({"spawn", "hold", "despawn"});
  point = GameObject::Create("Point");
  point->transform()->SetPosition(Vector3(3.0f, 0.0f, 1.0f));
  NewController();
  spawn = AddTask<SpawnVfxTask>("Spawn", "spawn");
  spawn->vfxPrefab = spark;
  spawn->spawnPoint = point->transform();
  AddTask("Hold", "hold");
  AddTask<DespawnVfxTask>("Despawn", "despawn")->spawnVfxTask = spawn;
  AddTask("Next", "next");
  // All three steps are replayed within this call. The effect is placed and returned again, which
  // leaves a count of 0 with Next started.
  Run();
  EXPECT_TRUE(NextStarted());
  EXPECT_EQ(Spawned(), 0);

  // Only the spawn passed: its effect is out again, and the list's end returns it.
  Restart();
  // Replaces the saved list, so hold and despawn no longer count as done.
  SaveDone({"spawn"});
  point = GameObject::Create("Point");
  NewController();
  spawn = AddTask<SpawnVfxTask>("Spawn", "spawn");
  spawn->vfxPrefab = spark;
  spawn->spawnPoint = point->transform();
  AddTask("Hold", "hold");
  // Replaying the spawn step puts the effect out again, and the list then waits at Hold. With no
  // despawn step listed, only the list's end can return it.
  Run();
  EXPECT_EQ(Spawned(), 1);
  Engine::Object::Destroy(controller->gameObject());
  Step();
  EXPECT_EQ(Spawned(), 0);
}

TEST_F(VenueTasksTest, AHelicopterEffectStandsAtThePadsBoardingArea) {
  // The city's pads, made anew in each fresh world.
  auto makePads = [this] {
    auto pads = Dormant<Core::TrafficSystem::HelicopterSpotsController>("Pads");
    auto pad = Dormant<Core::TrafficSystem::HelicopterMountSpot>("pad_a");
    pad->uniqueID = "pad_a";
    auto area = GameObject::Create("Boarding");
    // This position, not that of the pad's own object, is where the effect is expected.
    area->transform()->SetPosition(Vector3(-4.0f, 0.0f, 2.0f));
    pad->helicopterMountArea = area->AddComponent<Core::Interactions::InteractableArea>();
    pads->helicopterSpots = {pad};
    // The step names its pad by id alone, so it needs the registered controller to find it.
    // Register comes before Run for that reason.
    locator->Register<Core::TrafficSystem::HelicopterSpotsController>(pads.get());
  };
  makePads();
  NewController();
  auto spawn = AddTask<SpawnHelicopterVfxTask>("Spawn", "spawn");
  spawn->vfxPrefab = spark;
  spawn->targetSpotID = "pad_a";
  AddTask("Next", "next");
  Run();
  ASSERT_TRUE(spawn->SpawnedVfx);
  EXPECT_EQ(spawn->SpawnedVfx->transform()->position(), Vector3(-4.0f, 0.0f, 2.0f));

  // An unknown pad places nothing and says so.
  FreshStart();
  makePads();
  NewController();
  spawn = AddTask<SpawnHelicopterVfxTask>("Spawn", "spawn");
  spawn->vfxPrefab = spark;
  // The registered controller lists pad_a alone, so this id finds no pad.
  spawn->targetSpotID = "pad_x";
  AddTask("Next", "next");
  Run();
  // The list must not get stuck on an id it cannot find: the step completes and Next starts.
  EXPECT_TRUE(NextStarted());
  EXPECT_FALSE(spawn->SpawnedVfx);
  EXPECT_TRUE(log.Contains("nothing is placed"));
}

TEST_F(VenueTasksTest, TheExitLockActsOnlyWithItsFlagAndIsRestoredOnResume) {
  // The field done holds the ids saved beforehand; the last two fields are the locker and the door
  // expected after one second.
  struct Case {
    const char* name;
    bool flag;
    std::vector<std::string> done;
    bool lockerOn, doorOpen;
  };
  // With the flag off the locker ends up off and the door shut, even when every step is saved as
  // passed. With it on, a resumed list restores what its steps did: lock alone gives the locker,
  // and all three also open the door. Unlocking does not switch the locker off.
  const Case cases[] = {
      {"flag off, new", false, {}, false, false},
      {"flag off, all passed", false, {"lock", "hold", "unlock"}, false, false},
      {"flag on, locked", true, {}, true, false},
      {"flag on, resumed locked", true, {"lock"}, true, false},
      {"flag on, resumed unlocked", true, {"lock", "hold", "unlock"}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    // Comes before Run, so the flag is in place when the steps are started or replayed.
    ExitLock(c.flag);
    SaveDone(c.done);
    auto locker = GameObject::Create("Locker");
    auto door = GameObject::Create("Door")->AddComponent<Core::DoorsSystem::OneSideRotateDoor>();
    auto leaf = GameObject::Create("Leaf");
    door->targetTransform = {leaf->transform()};
    // An open door means the leaf stands at 90 degrees around y; the checks below compare its
    // angles with this.
    door->targetRotation = Vector3(0.0f, 90.0f, 0.0f);
    NewController();
    AddTask<HotDogTruckLockExitTask>("Lock", "lock")->locker = locker;
    AddTask("Hold", "hold");
    AddTask<HotDogTruckTask::HotDogTruckUnlockExitTask>("Unlock", "unlock")->oneSideRotateDoor = door;
    AddTask("Next", "next");
    Run();
    // Gives the door time to turn before its angle is read. In the cases where it should stay
    // shut, the same second shows that it does.
    Advance(1.0);
    EXPECT_EQ(locker->activeSelf(), c.lockerOn);
    EXPECT_EQ(Engine::Distance(leaf->transform()->localEulerAngles(), Vector3(0.0f, 90.0f, 0.0f)) < 0.01f, c.doorOpen);
  }

  // The unlock comes once the business is done (here: the step before it).
  FreshStart();
  ExitLock(true);
  auto locker = GameObject::Create("Locker");
  // Off at first, so finding it on after Run can only be the work of the lock step.
  locker->SetActive(false);
  auto door = GameObject::Create("Door")->AddComponent<Core::DoorsSystem::OneSideRotateDoor>();
  auto leaf = GameObject::Create("Leaf");
  door->targetTransform = {leaf->transform()};
  door->targetRotation = Vector3(0.0f, 90.0f, 0.0f);
  NewController();
  AddTask<HotDogTruckLockExitTask>("Lock", "lock")->locker = locker;
  auto business = AddTask("Business", "business");
  AddTask<HotDogTruckTask::HotDogTruckUnlockExitTask>("Unlock", "unlock")->oneSideRotateDoor = door;
  AddTask("Next", "next");
  Run();
  EXPECT_TRUE(locker->activeSelf());
  // A full second passes while Business is still current, so a door opened too early would show
  // here.
  Advance(1.0);
  EXPECT_NEAR(leaf->transform()->localEulerAngles().y, 0.0f, 0.01f);
  // Starts the unlock step, which completes at once: Next is running before the door has had its
  // second to turn.
  business->Finish();
  EXPECT_TRUE(NextStarted());
  Advance(1.0);
  EXPECT_NEAR(leaf->transform()->localEulerAngles().y, 90.0f, 0.01f);
}

TEST_F(VenueTasksTest, TheParcelTruckWaitsHearTheirTruckFromTheirStart) {
  // Kept outside the lambdas, since the returned functions capture them by reference and are
  // called after the lambda has ended.
  Engine::Ptr<Core::Locations::PO_PostOffice::ColorParcelItemSpawner> intake;
  Engine::Ptr<Core::Locations::PO_PostOffice::OutputParcelStorage> dispatch;
  CheckStartedWait([&] {
    intake = Dormant<Core::Locations::PO_PostOffice::ColorParcelItemSpawner>("Intake");
    AddTask<WaitForColorParcelItemSpawnerTrackArrived>("Step", "step")->itemSpawnper = intake;
    return EventWait{[&] { intake->OnTrackArrived.Invoke(); }, [&] { return intake->OnTrackArrived.Count(); }};
  });
  CheckStartedWait([&] {
    dispatch = Dormant<Core::Locations::PO_PostOffice::OutputParcelStorage>("Dispatch");
    AddTask<WaitForOutputParcelStorageTrackArrived>("Step", "step")->storage = dispatch;
    return EventWait{[&] { dispatch->OnTrackArrived.Invoke(); }, [&] { return dispatch->OnTrackArrived.Count(); }};
  });
  CheckStartedWait([&] {
    dispatch = Dormant<Core::Locations::PO_PostOffice::OutputParcelStorage>("Dispatch");
    AddTask<WaitForOutputParcelStorageTrackMoveEnd>("Step", "step")->storage = dispatch;
    // The step keeps its default isAnyTrack, so the id passed here does not have to match
    // anything.
    return EventWait{[&] { dispatch->OnTrackMoveEnd.Invoke("truck_a"); }, [&] { return dispatch->OnTrackMoveEnd.Count(); }};
  });

  // Waiting for one truck: the others are ignored.
  FreshStart();
  dispatch = Dormant<Core::Locations::PO_PostOffice::OutputParcelStorage>("Dispatch");
  NewController();
  auto wait = AddTask<WaitForOutputParcelStorageTrackMoveEnd>("Step", "step");
  wait->storage = dispatch;
  // From now on the id counts, and the step compares each departing truck with trackID.
  wait->isAnyTrack = false;
  wait->trackID = "truck_b";
  AddTask("Next", "next");
  Run();
  dispatch->OnTrackMoveEnd.Invoke("truck_a");
  EXPECT_FALSE(NextStarted());
  // The wrong truck must leave the listener in place, otherwise the right one would go unheard.
  EXPECT_EQ(dispatch->OnTrackMoveEnd.Count(), 1u);
  dispatch->OnTrackMoveEnd.Invoke("truck_b");
  EXPECT_TRUE(NextStarted());
  // The matching truck ends the wait and removes the listener.
  EXPECT_EQ(dispatch->OnTrackMoveEnd.Count(), 0u);
}

TEST_F(VenueTasksTest, TerrariumRulesAreSetInOrderAndRestoredOnResumeOnlyWhenAsked) {
  using Action = Z1_TerrariumPlace::TransitionAction;
  // The fields a and b are the actions expected for snake and lizard once the list has run.
  struct Case {
    const char* name;
    bool resumed, onReplay;
    Action a, b;
  };
  const Case cases[] = {
      {"at start", false, true, Action::Exit, Action::Restart},
      {"resumed", true, true, Action::Exit, Action::Restart},
      {"resumed, not restored", true, false, Action::Restart, Action::Exit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    // Makes the controller replay the step instead of starting it; isSetOnCompleteImmediately then
    // decides whether the rules are set.
    if (c.resumed) SaveDone({"step"});
    auto terrarium = Dormant<Z1_TerrariumPlace>("Terrarium");
    // The rules before the step. The third case expects exactly these again, as a replay without
    // the flag must not touch them.
    terrarium->transitions = {{"snake", Action::Restart, {}}, {"lizard", Action::Exit, {}}};
    NewController();
    auto step = AddTask<TerrariumChangeTransitionSettingsTask>("Step", "step");
    step->terrariumPlace = terrarium;
    step->isSetOnCompleteImmediately = c.onReplay;
    // The later setting for a key wins; an unknown key changes nothing.
    step->setSettings = {{"snake", Action::Restart, {}}, {"frog", Action::Exit, {}}, {"snake", Action::Exit, {}}, {"lizard", Action::Restart, {}}};
    AddTask("Next", "next");
    // When the settings apply, snake goes to Restart and then to Exit, and lizard goes from Exit
    // to Restart. Applied in another order, snake could end at Restart.
    Run();
    EXPECT_TRUE(NextStarted());
    // Still two rules, so the frog setting was not added. The assertion also guards the two index
    // accesses that follow.
    ASSERT_EQ(terrarium->transitions.size(), 2u);
    EXPECT_EQ(terrarium->transitions[0].Transition, c.a);
    EXPECT_EQ(terrarium->transitions[1].Transition, c.b);
  }
}

TEST_F(VenueTasksTest, TheCarServiceWaitCountsTheFirstCompletionAfterItsStart) {
  // Outside the lambda for the same reason as the trucks above: the raise and count functions use
  // it after the setup has returned.
  Engine::Ptr<Core::CarService::CarHoodOpenState> state;
  CheckStartedWait([&] {
    state = Dormant<Core::CarService::CarHoodOpenState>("Hood");
    AddTask<CarService_Task::WaitCarServiceStateComplete_Task>("Step", "step")->carServiceState = state;
    // The second argument is null, so the wait has to end on the completion itself without using
    // that value.
    return EventWait{[&] { state->onStateComplete.Invoke(state.get(), nullptr); }, [&] { return state->onStateComplete.Count(); }};
  });
}

}  // namespace
