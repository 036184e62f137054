/*
 * Runs short task lists made of intro and vehicle steps and checks when the list moves past them.
 * A typical test places scene objects, makes a controller, adds steps with their references filled
 * in and calls Run(). It then raises events on the bus, the pads or the camera by hand, or lets
 * time pass, and looks at whether the closing Next step has started. Resumed lists come from a
 * save written before the controller is made. The fixture supplies the camera, the factory and two
 * switched-off pads through the locator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WaitKit.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/TaskSystem/Tasks/Intro_Task/BusPlayStartSceneTask.h"
#include "game/Core/TaskSystem/Tasks/Intro_Task/SetIntroSceneCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Intro_Task/WaitActiveCameraChanged.h"
#include "game/Core/TaskSystem/Tasks/Intro_Task/WaitBusMoveCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Intro_Task/WaitBusMoveStartTask.h"
#include "game/Core/TaskSystem/Tasks/Intro_Task/WaitIntroSceneCompleteTask.h"
#include "game/Core/TaskSystem/Tasks/Vehicle_Task/ActivateSpotTask.h"
#include "game/Core/TaskSystem/Tasks/Vehicle_Task/WaitHelicopterLandedISpotIDTask.h"
#include "game/Core/TaskSystem/Tasks/Vehicle_Task/WaitHelicopterLandedTask.h"
#include "game/Core/TaskSystem/Tasks/Vehicle_Task/WaitHelicopterRisedTask.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SessionData.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Core::TrafficSystem::Bus;
using Core::TrafficSystem::BusController;
using Core::TrafficSystem::HelicopterMountSpot;
using Core::TrafficSystem::HelicopterSpotsController;
using Infrastructure::Services::SessionData;
using TaskKit::EventWait;

// Adds the camera, the game factory and the pads to the services of WaitTest. The fixture owns the
// camera and the factory and registers raw pointers to them, so they must outlive whatever looks
// them up.
class IntroVehicleTasksTest : public TaskKit::WaitTest {
 protected:
  void StartServices() override {
    WaitTest::StartServices();
    // The intro mark is a static member of SessionData, so without a reset a mark set by one case
    // would let the next case's wait pass at once.
    SessionData::ResetForNewRun();
    camera = std::make_unique<Infrastructure::Services::CameraController>();
    locator->Register(camera.get());
    factory = std::make_unique<Infrastructure::Services::GameFactory>();
    locator->Register(factory.get());
    // Switched off, so it never parks a helicopter: the steps only look pads up and switch them on.
    auto spotsGo = Engine::GameObject::Create("Pads");
    spotsGo->SetActive(false);
    spots = spotsGo->AddComponent<HelicopterSpotsController>();
    // The order matters: PadA() and PadB() reach the pads by index, 0 for pad_a and 1 for pad_b.
    spots->helicopterSpots = {Pad("pad_a"), Pad("pad_b")};
    locator->Register<HelicopterSpotsController>(spots.get());
  }
  void StopServices() override {
    // The base stops first, while the camera and the factory still exist; they are freed only
    // afterwards.
    WaitTest::StopServices();
    camera.reset();
    factory.reset();
  }
  // The pad's object starts switched off, so a later activeSelf() of true shows that a step turned
  // it on. The id serves both as the object's name and as the key that steps search by.
  static Engine::Ptr<HelicopterMountSpot> Pad(const std::string& id) {
    auto go = Engine::GameObject::Create(id);
    go->SetActive(false);
    auto pad = go->AddComponent<HelicopterMountSpot>();
    pad->uniqueID = id;
    return pad;
  }
  HelicopterMountSpot& PadA() { return *spots->helicopterSpots[0]; }
  HelicopterMountSpot& PadB() { return *spots->helicopterSpots[1]; }
  // Stores the given step ids as already completed, under the name the default list uses. It has
  // to run before NewController(), so that the list replays those steps instead of running them.
  void SaveDone(const std::vector<std::string>& ids) {
    Core::Infrastructure::Saves::SaveLoadSystem::Save("test_tasks", Core::TaskSystem::TaskController::SaveData{ids});
  }

  std::unique_ptr<Infrastructure::Services::CameraController> camera;
  std::unique_ptr<Infrastructure::Services::GameFactory> factory;
  Engine::Ptr<HelicopterSpotsController> spots;
};

TEST_F(IntroVehicleTasksTest, TheWaitsFromTheStartHearOnlyTheirOwnEventOnceCurrent) {
  // Declared outside the setup because the functions the setup returns still use the bus after the
  // setup has ended.
  Engine::Ptr<Bus> bus;
  // The setup adds one step and returns two functions: the first raises the event the step waits
  // for, the second counts that event's listeners.
  CheckStartedWait([&] {
    bus = Engine::GameObject::Create("Bus")->AddComponent<Bus>();
    AddTask<WaitBusMoveStartTask>("Step", "step")->bus = bus;
    return EventWait{[&] { bus->OnMoveStart.Invoke(bus.get()); }, [&] { return bus->OnMoveStart.Count(); }};
  });
  CheckStartedWait([&] {
    AddTask<WaitActiveCameraChanged>("Step", "step");
    return EventWait{[&] { camera->OnActiveCameraChanged.Invoke(); }, [&] { return camera->OnActiveCameraChanged.Count(); }};
  });
  CheckStartedWait([&] {
    AddTask<WaitHelicopterLandedTask>("Step", "step")->targetSpot = &PadA();
    return EventWait{[&] { PadA().OnHelicopterLandedEnd.Invoke(&PadA()); }, [&] { return PadA().OnHelicopterLandedEnd.Count(); }};
  });
  CheckStartedWait([&] {
    // The step gets an id and no pointer, so it has to find the pad among the registered spots;
    // the event is raised on the pad whose uniqueID matches.
    AddTask<WaitHelicopterLandedISpotIDTask>("Step", "step")->targetSpotID = "pad_b";
    return EventWait{[&] { PadB().OnHelicopterLandedEnd.Invoke(&PadB()); }, [&] { return PadB().OnHelicopterLandedEnd.Count(); }};
  });
  // The rise counts from its beginning, on whichever pad.
  CheckStartedWait([&] {
    // This event belongs to the spots controller and the pad is merely its argument, so the step
    // needs no target.
    AddTask<WaitHelicopterRisedTask>("Step", "step");
    return EventWait{[&] { spots->OnRiseStart.Invoke(&PadB()); }, [&] { return spots->OnRiseStart.Count(); }};
  });
}

TEST_F(IntroVehicleTasksTest, PadWaitsIgnoreOtherPadsAndAnUnknownIdWaitsForEver) {
  NewController();
  AddTask<WaitHelicopterLandedTask>("Landed", "landed")->targetSpot = &PadA();
  auto byId = AddTask<WaitHelicopterLandedISpotIDTask>("ById", "by_id");
  // No registered pad has this id, so the step finds nothing to listen to and the list stays on
  // it.
  byId->targetSpotID = "pad_c";
  AddTask("Next", "next");
  Run();
  PadB().OnHelicopterLandedEnd.Invoke(&PadB());
  EXPECT_EQ(controller->nextTaskIndex, 0) << "a landing on another pad";
  PadA().OnHelicopterLandedEnd.Invoke(&PadA());
  EXPECT_EQ(controller->nextTaskIndex, 1);
  EXPECT_FALSE(byId->helicopterMountSpot);
  // Landing on both pads rules out that the step fell back to some other pad: the index stays at 1
  // and Next does not start.
  for (HelicopterMountSpot* pad : {&PadA(), &PadB()}) pad->OnHelicopterLandedEnd.Invoke(pad);
  EXPECT_EQ(controller->nextTaskIndex, 1);
  EXPECT_FALSE(NextStarted());
  // The kind's own name keeps its Cyrillic letter.
  EXPECT_EQ(std::string(WaitHelicopterLandedISpotIDTask::kKindName), "WaitHelicopterLanded\xD0\x86SpotIDTask");
}

TEST_F(IntroVehicleTasksTest, APadIsSwitchedOnWhenTheStepIsDoneAndOnAResumedListOnlyWhenAsked) {
  // One list run: the id the step looks for, whether the save already holds the step, the replay
  // flag, and whether pad_b should end up on. For "replayed" the save holds the step and the flag
  // is off, so the list moves on to Next with pad_b still off.
  struct Case {
    const char* name;
    std::string id;
    bool resumed, onReplay;
    bool padOn;
  };
  const Case cases[] = {
      {"done now", "pad_b", false, false, true},
      {"unknown id", "pad_x", false, false, false},
      {"replayed", "pad_b", true, false, false},
      {"replayed when asked", "pad_b", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    if (c.resumed) SaveDone({"step"});
    NewController();
    auto step = AddTask<ActivateSpotTask>("Step", "step");
    step->targetSpotKey = c.id;
    step->activateInCompleteImmediately = c.onReplay;
    AddTask("Next", "next");
    Run();
    // The list goes on in each case, also when the id matches no pad.
    EXPECT_TRUE(NextStarted());
    EXPECT_EQ(PadB().gameObject()->activeSelf(), c.padOn);
    EXPECT_FALSE(PadA().gameObject()->activeSelf());
  }
}

TEST_F(IntroVehicleTasksTest, TheIntroMarkIsSetWhenDoneOrReplayedAndTheWaitTestsItEachFrame) {
  // listSet puts the marking step in front of the wait, and resumed records that step as done. The
  // wait itself is never in the save, so it runs live and depends on the mark alone.
  struct Case {
    const char* name;
    bool listSet, resumed;
    bool atStart;
  };
  const Case cases[] = {
      {"set just before", true, false, true},
      {"set step replayed", true, true, true},
      {"nothing sets it", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    if (c.resumed) SaveDone({"set"});
    NewController();
    if (c.listSet) AddTask<SetIntroSceneCompleteTask>("Set", "set");
    AddTask<WaitIntroSceneCompleteTask>("Wait", "wait");
    AddTask("Next", "next");
    Run();
    EXPECT_EQ(NextStarted(), c.atStart);
    // Replaying the marking step sets the mark just as running it does, so the mark follows
    // listSet whether or not the list was resumed.
    EXPECT_EQ(SessionData::city_IsIntroSceneComplete, c.listSet);
  }
  // The last list waits; another list's mark is seen at the next frame's test.
  NewController("other_tasks");
  AddTask<SetIntroSceneCompleteTask>("Set", "set");
  // The second list is filled but not yet run, so two frames pass with the mark unset and the
  // first list keeps waiting.
  Step(2);
  EXPECT_FALSE(NextStarted());
  Run();
  Step();
  EXPECT_TRUE(NextStarted());
}

TEST_F(IntroVehicleTasksTest, TheBusSceneStartsAndTheListWaitsForTheArrival) {
  auto busGo = Engine::GameObject::Create("Bus");
  auto bus = busGo->AddComponent<Bus>();
  // Off at first, so that finding it on after Run() proves the play step started the scene.
  busGo->SetActive(false);
  auto scene = Engine::GameObject::Create("BusScene")->AddComponent<BusController>();
  scene->bus = bus;
  scene->playerSpawn = Engine::GameObject::Create("Spawn")->transform();
  // Two points 10 units apart give the bus a real drive, so the arrival comes some time after the
  // start and not in the same call.
  for (float x : {0.0f, 10.0f}) {
    auto point = Engine::GameObject::Create("Point");
    point->transform()->SetPosition(Engine::Vector3(x, 0.0f, 0.0f));
    scene->enterScenePath.movePoints.emplace_back(point->transform());
  }
  NewController();
  AddTask<BusPlayStartSceneTask>("Play", "play")->busController = scene;
  AddTask<WaitBusMoveCompleteTask>("Arrive", "arrive")->bus = bus;
  AddTask("Next", "next");
  Run();
  EXPECT_TRUE(busGo->activeSelf()) << "the drive has begun";
  // Index 1 is the arrival wait: the play step completed as soon as the drive began, and so it is
  // the one id in the save.
  EXPECT_EQ(controller->nextTaskIndex, 1);
  EXPECT_EQ(Saved(), R"({"completeTasksID":["play"]})");
  ASSERT_TRUE(RunUntil([&] { return NextStarted(); }, 3.0));
  // The wait dropped its subscription on arrival.
  EXPECT_EQ(bus->OnMoveComplete.Count(), 0u);
}

TEST_F(IntroVehicleTasksTest, TheArrivalWaitListensFromWakeUpOnce) {
  // earlierStep puts another step in front of the wait, requirement adds a condition to it,
  // resumed marks it done in the save, and arriveEarly raises the arrival once before that earlier
  // step finishes.
  struct Case {
    const char* name;
    bool earlierStep, requirement, resumed;
    bool arriveEarly;
    bool completes;
  };
  const Case cases[] = {
      {"current and started", false, false, false, false, true},
      {"current, waiting for its requirement", false, true, false, false, true},
      // The early arrival used the one subscription up with nobody listening.
      {"arrival while an earlier step runs", true, false, false, true, false},
      {"replayed", false, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    auto bus = Engine::GameObject::Create("Bus")->AddComponent<Bus>();
    if (c.resumed) SaveDone({"arrive"});
    NewController();
    Engine::Ptr<TaskKit::ScriptedTask> first = c.earlierStep ? AddTask("First", "first") : nullptr;
    auto wait = AddTask<WaitBusMoveCompleteTask>("Arrive", "arrive");
    wait->bus = bus;
    // Nothing below touches the requirement again, yet the arrival completes the step: a pending
    // requirement does not hold this wait back.
    if (c.requirement) {
      wait->gameObject()->AddComponent<TaskKit::SwitchRequirement>();
      wait->OnValidate();
    }
    AddTask("Next", "next");
    // Waking and starting are called apart, instead of through Run(), so the listener count can be
    // read in between. It is already 1 before the start, and 0 for a replayed step, which never
    // subscribes.
    controller->ManualAwake();
    EXPECT_EQ(bus->OnMoveComplete.Count(), c.resumed ? 0u : 1u);
    controller->ManualStart();
    if (c.arriveEarly) bus->OnMoveComplete.Invoke(bus.get());
    // Makes the arrival wait current only after the early arrival has gone by, so that event could
    // not complete it.
    if (first) first->Finish();
    if (c.resumed) {
      EXPECT_TRUE(NextStarted());
      continue;
    }
    bus->OnMoveComplete.Invoke(bus.get());
    EXPECT_EQ(NextStarted(), c.completes);
    // Zero in both outcomes: either this arrival used the subscription up or the early one had
    // already done so.
    EXPECT_EQ(bus->OnMoveComplete.Count(), 0u);
  }
}

}  // namespace
