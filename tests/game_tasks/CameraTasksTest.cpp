/*
 * Checks the steps that switch, move or wait for the camera against a real camera controller. The
 * controller moves a follow point, so its position tells where a flight has got to, and a plain
 * "Next" task shows when a step has let the list go on. Flights take time and are run until a
 * condition holds, while the waiting steps share one helper that fires their event and counts its
 * listeners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WaitKit.h"
#include "engine/camera/VirtualCamera.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Interactions/CameraTarget.h"
#include "game/Core/TaskSystem/Tasks/Camera_Task/CameraTasks.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace {

using namespace Core::TaskSystem::Tasks::Camera_Task;
using Engine::GameObject;
using Engine::Vector3;
using TaskKit::EventWait;

// The camera service with a followed point under a stand-in player at the origin.
class CameraTasksTest : public TaskKit::WaitTest {
 protected:
  void StartServices() override {
    WaitTest::StartServices();
    camera = std::make_unique<Infrastructure::Services::CameraController>();
    locator->Register(camera.get());
    auto player = GameObject::Create("Player");
    auto point = GameObject::Create("Follow");
    // The point sits at its parent's origin, so x = 0 means the camera is back on the player.
    point->transform()->SetParent(player->transform(), false);
    camera->followTarget = point->AddComponent<Core::Interactions::CameraTarget>();
  }
  void StopServices() override {
    // The base goes first here, so the camera is still alive while the base class shuts down what
    // it started.
    WaitTest::StopServices();
    camera.reset();
  }
  Vector3 Followed() const { return camera->followTarget->transform()->position(); }
  template <class T>
  Engine::Ptr<T> Listed(bool done = false) {
    // Saves "step" as already finished before the controller is made, so that the list resumes
    // past it when it runs.
    if (done) Core::Infrastructure::Saves::SaveLoadSystem::Save("test_tasks", Core::TaskSystem::TaskController::SaveData{{"step"}});
    NewController();
    auto step = AddTask<T>("Step", "step");
    AddTask("Next", "next");
    return step;
  }

  std::unique_ptr<Infrastructure::Services::CameraController> camera;
};

// The step does not depend on the camera's earlier state: switching off a camera that is already
// off completes just the same.
TEST_F(CameraTasksTest, TheExtraCameraIsSwitchedAndTheStepCompletesAtOnce) {
  struct Case {
    const char* name;
    bool wasOn, active;
  };
  const Case cases[] = {{"on", false, true}, {"off", true, false}, {"off while off", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    auto cam = GameObject::Create("Close")->AddComponent<Engine::VirtualCamera>();
    cam->gameObject()->SetActive(c.wasOn);
    auto step = Listed<CameraActiveTask>();
    step->targetCamera = cam;
    step->isActive = c.active;
    Run();
    EXPECT_TRUE(NextStarted());
    EXPECT_EQ(cam->gameObject()->activeSelf(), c.active);
  }
}

// The focus step takes the target's position once, when it starts. The machine moves from 10 to 30
// during the flight, and the camera still arrives at 10.
TEST_F(CameraTasksTest, TheFlightGoesToWhereTheTargetWasAndBackAndTheListWaitsForEach) {
  auto target = GameObject::Create("Machine");
  target->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
  NewController();
  auto focus = AddTask<CameraFocusOnTargetTask>("Focus", "focus");
  focus->cameraTarget = target->transform();
  focus->orthoSizeOffsetValue = 2.0f;
  // Holds the list between the two flights, so the arrival point can be read before the reset
  // begins to move it.
  auto hold = AddTask("Hold", "hold");
  AddTask<CameraResetPositionTask>("Reset", "reset");
  AddTask("Next", "next");
  Run();
  // The position at the start is the one flown to.
  target->transform()->SetPosition(Vector3(30.0f, 0.0f, 0.0f));
  EXPECT_TRUE(camera->IsCameraMoving);
  Step();
  EXPECT_EQ(controller->nextTaskIndex, 0) << "the list waits for the arrival";
  ASSERT_TRUE(RunUntil([&] { return controller->nextTaskIndex == 1; }, 5.0));
  EXPECT_NEAR(Followed().x, 10.0f, 1e-3f);

  hold->Finish();
  // Finishing the hold starts the reset step at once, but the list stays on it until the camera is
  // back.
  EXPECT_EQ(controller->nextTaskIndex, 2);
  ASSERT_TRUE(RunUntil([&] { return NextStarted(); }, 5.0));
  EXPECT_NEAR(Followed().x, 0.0f, 1e-3f);
  EXPECT_FALSE(camera->IsCameraMoving);
}

TEST_F(CameraTasksTest, AListGoneDuringTheFlightLetsTheMoveFinishAndAResumedListDoesNotFly) {
  auto target = GameObject::Create("Machine");
  target->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
  Listed<CameraFocusOnTargetTask>()->cameraTarget = target->transform();
  Run();
  Step();
  // Only the list is destroyed. The flight belongs to the camera controller, so it carries on to
  // its end, but nothing is left to start "Next".
  Engine::Object::Destroy(controller->gameObject());
  Step();
  ASSERT_TRUE(RunUntil([&] { return Followed().x > 9.999f; }, 5.0)) << "the move still finishes";
  EXPECT_TRUE(journal.empty() || journal.back() != "Next start");
  Advance(1.0);

  // A step saved as done must be skipped, not replayed. For the focus step a replay would pull the
  // point towards 10; two seconds later it must still be at 0.
  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "reset step" : "focus step");
    FreshStart();
    auto machine = GameObject::Create("Machine");
    machine->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    if (reset)
      Listed<CameraResetPositionTask>(true);
    else
      Listed<CameraFocusOnTargetTask>(true)->cameraTarget = machine->transform();
    Run();
    EXPECT_TRUE(NextStarted());
    EXPECT_FALSE(camera->IsCameraMoving);
    Advance(2.0);
    EXPECT_NEAR(Followed().x, 0.0f, 1e-3f);
  }
}

// Each builder adds its step and returns two functions, one that raises the event and one that
// counts its listeners. The helper uses them to check that the event counts only once the step has
// started.
TEST_F(CameraTasksTest, TheWaitsHearTheirCameraEventFromTheirStartOnly) {
  CheckStartedWait([&] {
    AddTask<WaitCameraChangedToDefault>("Step", "step");
    return EventWait{[&] { camera->OnCameraChangedToDefault.Invoke(); }, [&] { return camera->OnCameraChangedToDefault.Count(); }};
  });
  // Any feature's focus counts.
  CheckStartedWait([&] {
    AddTask<WaitCameraFocusTask>("Step", "step");
    return EventWait{[&] { camera->OnFocusOnTargetStart.Invoke(); }, [&] { return camera->OnFocusOnTargetStart.Count(); }};
  });
  CheckStartedWait([&] {
    // Without a move under way the reset wait completes on starting and would never subscribe to
    // the event.
    camera->IsCameraMoving = true;
    AddTask<WaitCameraResetPositionTask>("Step", "step");
    return EventWait{[&] { camera->OnResetCameraPositionEnd.Invoke(); }, [&] { return camera->OnResetCameraPositionEnd.Count(); }};
  });
}

// With the camera at rest there is nothing to wait for, so the step completes without leaving a
// listener. Otherwise it waits through the focus and ends only when the reset has finished.
TEST_F(CameraTasksTest, TheResetWaitCompletesAtStartWhenNoFocusIsUnderWay) {
  Listed<WaitCameraResetPositionTask>();
  Run();
  EXPECT_TRUE(NextStarted());
  EXPECT_EQ(camera->OnResetCameraPositionEnd.Count(), 0u);

  // A focus by another feature: the wait ends when the camera is back.
  FreshStart();
  camera->FocusOnTarget(Vector3(5.0f, 0.0f, 0.0f));
  Listed<WaitCameraResetPositionTask>();
  Run();
  EXPECT_FALSE(NextStarted());
  // Time passing after the focus does not bring the camera back; the reset has to be asked for.
  Advance(1.0);
  camera->ResetCameraPosition();
  ASSERT_TRUE(RunUntil([&] { return NextStarted(); }, 5.0));
  EXPECT_EQ(camera->OnResetCameraPositionEnd.Count(), 0u);
}

}  // namespace
