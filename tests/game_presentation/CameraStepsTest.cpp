/*
 * Runs the camera steps of an interaction chain against the real controller and checks when each
 * one reports that it is complete. NewStep prepares a step, the test fills in its fields, and
 * DoNeedInteraction starts it. Controller events and step completions go into one shared list, so
 * a comparison of that list checks their order as well as their number. The services are already
 * started and input is on when a test body begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CameraFixture.h"
#include "game/Core/Interactable/InteractionBehavior/CameraChange_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/CameraFocus_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/CameraResetDefault_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/CameraResetPosition_InteractionBehavior.h"

namespace {

using namespace Core::Interactable::InteractionBehavior;
using CameraTest::CameraControllerTest;
using Engine::Vector3;
using Infrastructure::Services::InputSystem;

// The chain's camera steps hand their work to the camera service and complete when its wait ends.
class CameraStepsTest : public CameraControllerTest {
 protected:
  void SetUp() override {
    CameraControllerTest::SetUp();
    Start();
    // Turned on here so that input being off later is the work of the step under test.
    InputSystem::InputEnable(true);
    controller.OnActiveCameraChanged.Add([this] { events.push_back("changed"); });
    controller.OnCameraChangedToDefault.Add([this] { events.push_back("to default"); });
  }
  template <class T>
  Engine::Ptr<T> NewStep(const std::string& name) {
    auto step = Engine::GameObject::Create(name)->AddComponent<T>();
    // The name is captured by copy, because the listener is called long after NewStep has
    // returned.
    step->OnCompleteInteraction.Add([this, name](InteractionBehaviorBase*) { events.push_back(name + " complete"); });
    step->Init();
    return step;
  }
  // Looks for one entry anywhere in the list, for checks where other events may stand before or
  // after it.
  bool Completed(const std::string& name) const {
    for (const auto& e : events)
      if (e == name + " complete") return true;
    return false;
  }

  std::vector<std::string> events;
};

// The step reports completion after the controller's own events, so the next step in a chain
// begins with the switch finished. The checks at 0.5 s and 0.7 s lie on either side of the 0.6 s
// blend.
TEST_F(CameraStepsTest, ASwitchCompletesAfterTheBlendAndTheResetHandsTheDefaultBack) {
  auto change = NewStep<CameraChange_InteractionBehavior>("Change");
  change->targetCamera = otherCam;
  change->isInputEnable = false;
  change->DoNeedInteraction();
  EXPECT_TRUE(otherCam->gameObject()->activeSelf());
  EXPECT_FALSE(defaultCam->gameObject()->activeSelf());
  Advance(0.5);
  EXPECT_FALSE(Completed("Change")) << "the blend of 0.6 s is still running";
  EXPECT_FALSE(InputOn());
  Advance(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "Change complete"}));
  EXPECT_FALSE(InputOn()) << "isInputEnable is off";

  // Cleared so that the list compared below holds only what the reset adds.
  events.clear();
  auto reset = NewStep<CameraResetDefault_InteractionBehavior>("Reset");
  reset->DoNeedInteraction();
  Advance(0.5);
  EXPECT_FALSE(Completed("Reset"));
  Advance(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"to default", "changed", "Reset complete"}));
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(brain->ActiveVirtualCamera(), defaultCam);
}

TEST_F(CameraStepsTest, ASwitchToTheActiveCameraReactivatesItAndHasNoBlendToWaitFor) {
  auto change = NewStep<CameraChange_InteractionBehavior>("Change");
  change->targetCamera = defaultCam;
  change->isInputEnable = true;
  change->DoNeedInteraction();
  // A single step is enough, because switching to the camera already in use starts no blend. The
  // change event is still raised and the camera ends up active.
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "Change complete"}));
  EXPECT_TRUE(defaultCam->gameObject()->activeSelf());
  EXPECT_TRUE(InputOn());
}

TEST_F(CameraStepsTest, AFocusCompletesOnArrivalAndKeepsInputOffUntilThePositionReset) {
  auto target = Engine::GameObject::Create("Customer");
  target->transform()->SetPosition(Vector3(20.0f, 0.0f, 0.0f));
  auto focus = NewStep<CameraFocus_InteractionBehavior>("Focus");
  focus->target = target->transform();
  focus->orthoSizeOffset = -1.5f;
  focus->DoNeedInteraction();
  EXPECT_FALSE(InputOn());
  // 20 units at 20 / 5 + 16 = 20 units a second.
  Advance(0.95);
  EXPECT_FALSE(Completed("Focus"));
  Advance(0.1);
  EXPECT_TRUE(Completed("Focus"));
  EXPECT_NEAR(Target().position().x, 20.0f, 1e-3f);
  // Completion follows the movement. The extra second lets the zoom settle at 9 - 1.5 = 7.5 and
  // shows that input stays off after the step is done.
  Advance(1.0);
  EXPECT_FLOAT_EQ(Zoom(), 7.5f);
  EXPECT_FALSE(InputOn()) << "the camera stays on the customer";

  auto reset = NewStep<CameraResetPosition_InteractionBehavior>("Back");
  reset->DoNeedInteraction();
  RunUntil([&] { return Completed("Back"); }, 5.0);
  EXPECT_EQ(Target().localPosition(), Vector3(0.0f));
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(controller.IsCameraMoving);
  // The step completes when the target is back on the player. The zoom may still be running then,
  // so it gets more time before its size is checked.
  Advance(0.8);
  EXPECT_FLOAT_EQ(Zoom(), 9.0f);
}

}  // namespace
