/*
 * Checks how the camera controller moves, zooms and switches cameras, and when it takes player
 * input away and gives it back. Tests call the fixture's Start, begin a move or a switch, then
 * advance game time to just before and just after the expected end. A move is followed through its
 * Completion, a switch through the controller's events. A focus leaves the camera marked as moving
 * with input off until a position reset has run to its end, and several tests rest on that rule.
 * The last test stands apart and checks how lens values are set per platform.
 */
#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "game/Core/Camera/CameraPlatformSetup.h"
#include "game/Core/Camera/DisableCanvasGroupOnCameraMove.h"
#include "game/Core/Camera/DisableEventSystemOnCameraMove.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/OrvantaManager.h"
#include "test_support/WorldFixture.h"

using namespace Infrastructure::Services;
using Engine::Vector3;

namespace {

using CameraTest::CameraControllerTest;

// The controller is given no cameras directly: it takes the main camera, the default virtual
// camera and that camera's damping from the scene, and makes the default camera follow the target
// under the player.
TEST_F(CameraControllerTest, CreationTakesTheSceneArrangement) {
  Start();
  EXPECT_EQ(controller.MainCamera(), Engine::Camera::main());
  EXPECT_EQ(controller.defaultCamera, defaultCam);
  EXPECT_EQ(controller.activeCamera, defaultCam);
  EXPECT_EQ(defaultCam->follow.get(), &Target());
  EXPECT_EQ(Target().parent(), player->transform());
  EXPECT_EQ(controller.defaultTransposerDamping, Vector3(0.5f, 0.25f, 0.75f));
  EXPECT_FLOAT_EQ(brain->defaultBlend.time, 0.6f);
  EXPECT_FALSE(controller.IsCameraBusy());

  // The damping read at creation is kept aside, so a temporary change can be undone without the
  // caller remembering the old values.
  controller.ChangeFollowDamping({0.0f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(defaultCam->transposer.yDamping, 0.0f);
  controller.ChangeFollowDampingToDefault();
  EXPECT_FLOAT_EQ(defaultCam->transposer.yDamping, 0.25f);
}

TEST_F(CameraControllerTest, RemoteTextChangesOnlyTheFieldsItHolds) {
  // Has to be set before Start, since the controller reads the text when it is created. Fields
  // missing from the text keep their defaults, such as 0.6 for the blend time.
  OrvantaSpace::OrvantaManager::remoteConfig.CameraData = R"({"cameraMoveSpeed":20})";
  Start();
  EXPECT_FLOAT_EQ(controller.remoteData.cameraMoveSpeed, 20.0f);
  EXPECT_FLOAT_EQ(controller.remoteData.cameraBlendTime, 0.6f);
  EXPECT_FLOAT_EQ(controller.remoteData.addSpeedByDistance, 5.0f);
  EXPECT_FLOAT_EQ(controller.remoteData.orthoSizeChangeSpeed, 0.7f);
  EXPECT_FLOAT_EQ(brain->defaultBlend.time, 0.6f);
  auto back = Engine::RecordJson::FromJson<CameraController::RemoteData>(controller.GetRemoteJson());
  EXPECT_FLOAT_EQ(back.cameraMoveSpeed, 20.0f);
  EXPECT_FLOAT_EQ(back.cameraBlendTime, 0.6f);
}

TEST_F(CameraControllerTest, FocusMovesAtSpeedGrowingWithDistance) {
  Start();
  struct Case {
    float distance, seconds;
  };
  // speed = distance / 5 + 16
  for (Case k : {Case{20.0f, 1.0f}, Case{50.0f, 50.0f / 26.0f}}) {
    // Puts the target back on the player at the origin, so that the distance of each case is the
    // full way to travel.
    Target().SetLocalPosition(Vector3(0.0f));
    Engine::Completion done = controller.FocusOnTarget({k.distance, 0.0f, 0.0f});
    Advance(k.seconds - 0.05);
    EXPECT_FALSE(done.IsDone()) << k.distance;
    Advance(0.1);
    EXPECT_TRUE(done.IsDone()) << k.distance;
    EXPECT_NEAR(Target().position().x, k.distance, 1e-3f);
  }
  // Already there: done on the next update.
  Engine::Completion here = controller.FocusOnTarget(Target().position());
  Step();
  EXPECT_TRUE(here.IsDone());
}

TEST_F(CameraControllerTest, FocusZoomsAndOnlyTheResetGivesInputBack) {
  Start();
  std::vector<std::string> order;
  controller.OnFocusOnTargetStart.Add([&] { order.push_back("focus start"); });
  controller.OnResetCameraPositionEnd.Add([&] { order.push_back("reset end"); });
  InputSystem::InputEnable(true);

  // The offset is added to the size of 9 set in Start, so the zoom ends at 7.5. It is partway
  // there after 0.35 s and done by 0.75 s.
  Engine::Completion focus = controller.FocusOnTarget({10.0f, 0.0f, 0.0f}, -1.5f);
  EXPECT_TRUE(controller.IsCameraMoving);
  EXPECT_FALSE(InputOn());
  Advance(0.35);
  EXPECT_GT(Zoom(), 7.5f);
  EXPECT_LT(Zoom(), 9.0f);
  Advance(0.4);
  EXPECT_FLOAT_EQ(Zoom(), 7.5f);
  RunUntil([&] { return focus.IsDone(); }, 5.0);
  // Waiting on after the arrival shows that time alone does not end the focus: input stays off and
  // the controller stays busy.
  Advance(1.0);
  EXPECT_TRUE(controller.IsCameraMoving);
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(controller.IsCameraBusy());

  Engine::Completion reset = controller.ResetCameraPosition([&] { order.push_back("callback"); });
  RunUntil([&] { return reset.IsDone(); }, 5.0);
  // The reset completes on the position, so the zoom gets extra time to return to 9.
  Advance(0.8);
  EXPECT_FLOAT_EQ(Zoom(), 9.0f);
  EXPECT_EQ(Target().localPosition(), Vector3(0.0f));
  EXPECT_FALSE(controller.IsCameraMoving);
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(controller.IsCameraBusy());
  // The end event is raised before the caller's callback, so listeners have already reacted when
  // the callback runs.
  EXPECT_EQ(order, (std::vector<std::string>{"focus start", "reset end", "callback"}));
}

// A new move drops the callback of the one it replaces, so code waiting on that callback gets no
// call.
TEST_F(CameraControllerTest, ASecondFocusKillsTheFirstAndZoomsOnFromWhereItWas) {
  Start();
  bool firstCallback = false;
  controller.ChangeCameraPosition({30.0f, 0.0f, 0.0f}, [&] { firstCallback = true; });
  controller.FocusOnTarget({30.0f, 0.0f, 0.0f}, -1.5f);
  Advance(0.35);
  const float reached = Zoom();
  controller.FocusOnTarget({0.0f, 0.0f, 30.0f}, 1.0f);
  Step();
  // The new zoom starts from the size on screen, so there is no jump when one focus cuts into
  // another.
  EXPECT_NEAR(Zoom(), reached, 0.1f);
  Advance(0.8);
  // The offset counts from the base size of 9, giving 10, and not from the size reached when the
  // first focus was cut off.
  EXPECT_FLOAT_EQ(Zoom(), 10.0f);
  Engine::Completion reset = controller.ResetCameraPosition();
  RunUntil([&] { return reset.IsDone(); }, 5.0);
  Advance(0.8);
  EXPECT_FALSE(firstCallback);
  EXPECT_FLOAT_EQ(Zoom(), 9.0f);
  EXPECT_EQ(Target().localPosition(), Vector3(0.0f));
  EXPECT_FALSE(controller.IsCameraBusy());
}

// Input comes back only when a reset runs to its end. Forcing a position 0.2 s into the reset
// stops it, so no end event follows and the controller still counts as moving.
TEST_F(CameraControllerTest, AKilledResetKeepsInputOffAndRaisesNothing) {
  Start();
  int ends = 0;
  controller.OnResetCameraPositionEnd.Add([&] { ++ends; });
  controller.FocusOnTarget({20.0f, 0.0f, 0.0f});
  Advance(1.5);
  controller.ResetCameraPosition();
  Advance(0.2);
  controller.ForceCameraPosition({1.0f, 2.0f, 3.0f});
  // Read with no step in between: the forced position applies at once, without damping.
  EXPECT_EQ(defaultCam->statePosition(), Vector3(1.0f, 2.0f, 3.0f));
  Advance(3.0);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(controller.IsCameraMoving);
}

// The cameras swap their active state at once, but the events wait for the 0.6 s blend: nothing
// after 0.5 s, both done by 0.7 s.
TEST_F(CameraControllerTest, SwitchingCamerasWaitsForTheBlend) {
  Start();
  std::vector<std::string> events;
  controller.OnActiveCameraChanged.Add([&] { events.push_back("changed"); });
  controller.OnCameraChangedToDefault.Add([&] { events.push_back("to default"); });
  InputSystem::InputEnable(true);

  controller.ChangeCamera(otherCam.get());
  EXPECT_FALSE(defaultCam->gameObject()->activeSelf());
  EXPECT_TRUE(otherCam->gameObject()->activeSelf());
  EXPECT_TRUE(controller.IsCameraBusy());
  Advance(0.5);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(InputOn());
  Advance(0.2);
  EXPECT_EQ(events, std::vector<std::string>{"changed"});
  EXPECT_FALSE(InputOn());  // isInputEnable defaults to false

  events.clear();
  controller.ChangeToDefaultCamera();
  Advance(0.7);
  // The specific event comes before the general one, and unlike ChangeCamera with its default
  // argument, this path turns input back on.
  EXPECT_EQ(events, (std::vector<std::string>{"to default", "changed"}));
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(brain->ActiveVirtualCamera(), defaultCam);

  // Already on the default camera: only the change event.
  events.clear();
  controller.ChangeToDefaultCamera();
  Step(2);
  EXPECT_EQ(events, std::vector<std::string>{"changed"});
}

TEST_F(CameraControllerTest, ControlsAboveTheViewBlockTapsDuringAFocus) {
  auto ui = Engine::GameObject::Create("HUD");
  auto group = ui->AddComponent<Engine::UI::CanvasGroup>();
  auto events = ui->AddComponent<Engine::UI::EventSystem>();
  ui->AddComponent<DisableCanvasGroupOnCameraMove>();
  ui->AddComponent<DisableEventSystemOnCameraMove>();
  // Lets both components run while there is no controller yet, so they have to find it once it
  // appears.
  Step(2);
  Start();  // the controller appears after them
  Step();
  controller.FocusOnTarget({5.0f, 0.0f, 0.0f});
  // No step since the focus began: the controls are blocked within the same call, leaving no frame
  // in which a tap could get through.
  EXPECT_FALSE(group->interactable());
  EXPECT_FALSE(events->enabled());
  Engine::Completion reset = controller.ResetCameraPosition();
  RunUntil([&] { return reset.IsDone(); }, 5.0);
  EXPECT_TRUE(group->interactable());
  EXPECT_TRUE(events->enabled());
}

class CameraPlatformSetupTest : public TestSupport::WorldTest {};

TEST_F(CameraPlatformSetupTest, SizesForThePlatform) {
  struct Case {
    PlatformType platform;
    float nearBefore, size, nearAfter;
  };
  // Auto and Mobile use size 9 and Other uses 6. Only Auto touches the near plane, raising 0.01 to
  // 0.1 but leaving a negative -1 as it is.
  for (Case k : {Case{PlatformType::Auto, 0.01f, 9.0f, 0.1f}, Case{PlatformType::Auto, -1.0f, 9.0f, -1.0f},
                 Case{PlatformType::Mobile, 0.01f, 9.0f, 0.01f}, Case{PlatformType::Other, 0.01f, 6.0f, 0.01f}}) {
    auto root = Engine::GameObject::Create("Setup");
    // Kept inactive until the child camera and the platform are in place, because the setup does
    // its work on activation and is checked right after it.
    root->SetActive(false);
    auto child = Engine::GameObject::Create("Virtual camera");
    child->transform()->SetParent(root->transform(), false);
    auto v = child->AddComponent<Engine::VirtualCamera>();
    v->lens.nearClipPlane = k.nearBefore;
    auto setup = root->AddComponent<CameraPlatformSetup>();
    setup->platformType = k.platform;
    root->SetActive(true);
    EXPECT_FLOAT_EQ(v->lens.orthographicSize, k.size);
    EXPECT_FLOAT_EQ(v->lens.nearClipPlane, k.nearAfter);
  }
}

}  // namespace
