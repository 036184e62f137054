#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CameraFixture.h"
#include "game/Core/UI/Businesses/BusinessTaskUITargetShower.h"

namespace {

using CameraTest::CameraControllerTest;
using Engine::Vector3;

// The business-task panel's camera swing: to the task's target, a short hold, and back.
class TaskTargetShowerTest : public CameraControllerTest {
 protected:
  void SetUp() override {
    CameraControllerTest::SetUp();
    Start();
    controller.OnFocusOnTargetStart.Add([this] { events.push_back("focus"); });
    controller.OnResetCameraPositionEnd.Add([this] { events.push_back("reset end"); });
    shower = Engine::GameObject::Create("TaskPanel")->AddComponent<Core::UI::BusinessTaskUITargetShower>();
    shower->Init();
  }
  Engine::Ptr<Engine::Transform> Place(float x) {
    auto go = Engine::GameObject::Create("Target");
    go->transform()->SetPosition(Vector3(x, 0.0f, 0.0f));
    return go->transform();
  }

  Engine::Ptr<Core::UI::BusinessTaskUITargetShower> shower;
  std::vector<std::string> events;
};

TEST_F(TaskTargetShowerTest, TheCameraSwingsToTheTargetAndBackAndWithoutATargetStaysPut) {
  shower->ShowPath();
  Advance(2.0);
  EXPECT_TRUE(events.empty()) << "no target: nothing moves";

  auto hatch = Place(10.0f);
  shower->SetTarget(hatch.get());
  shower->ShowPath();
  EXPECT_EQ(events, std::vector<std::string>{"focus"});
  RunUntil([&] { return !shower->showBusinessTargetRoutine.IsRunning(); }, 10.0);
  EXPECT_EQ(events, (std::vector<std::string>{"focus", "reset end"}));
  EXPECT_EQ(Target().localPosition(), Vector3(0.0f)) << "back on the hero";
}

TEST_F(TaskTargetShowerTest, ANewSwingReplacesARunningOneWithoutItsReset) {
  auto near = Place(10.0f);
  auto far = Place(-20.0f);
  shower->SetTarget(near.get());
  shower->ShowPath();
  Advance(0.1);
  shower->SetTarget(far.get());
  shower->ShowPath();
  RunUntil([&] { return !shower->showBusinessTargetRoutine.IsRunning(); }, 10.0);
  EXPECT_EQ(events, (std::vector<std::string>{"focus", "focus", "reset end"})) << "one reset, for the last swing";
}

TEST_F(TaskTargetShowerTest, APanelHiddenWhileTheCameraIsAwayStillBringsTheCameraBack) {
  auto hatch = Place(10.0f);
  shower->SetTarget(hatch.get());
  shower->ShowPath();
  Advance(0.1);
  shower->gameObject()->SetActive(false);  // the panel leaves mid-swing
  EXPECT_TRUE(RunUntil([&] { return !shower->showBusinessTargetRoutine.IsRunning(); }, 10.0));
  EXPECT_EQ(events, (std::vector<std::string>{"focus", "reset end"}));
  EXPECT_TRUE(InputOn()) << "the stick is given back";
}

}  // namespace
