#include <gtest/gtest.h>

#include "engine/bt/BehaviorTreeComponent.h"
#include "test_support/WorldFixture.h"

namespace Engine::Bt {
namespace {

// Counts its updates and reports the name of the object running it.
struct CountTicks : Action {
  TaskStatus OnUpdate() override {
    ++ticks;
    ownerName = owner() ? owner()->name() : "";
    return TaskStatus::Running;
  }
  void OnEnd() override { ++ends; }
  int ticks = 0, ends = 0;
  std::string ownerName;
};

class BehaviorTreeComponentTest : public TestSupport::WorldTest {};

TEST_F(BehaviorTreeComponentTest, TicksEachFrameWhileEnabled) {
  auto go = GameObject::Create("manager");
  auto runner = go->AddComponent<BehaviorTreeComponent>();
  auto& task = runner->tree().SetRoot<CountTicks>();
  // The root came after OnEnable: the owner starts the tree itself.
  runner->tree().EnableBehavior();
  Step(3);
  EXPECT_EQ(task.ticks, 3);
  EXPECT_EQ(task.ownerName, "manager");

  go->SetActive(false);
  EXPECT_EQ(task.ends, 1);
  Step(2);
  EXPECT_EQ(task.ticks, 3);
  go->SetActive(true);
  Step();
  EXPECT_EQ(task.ticks, 4);
}

}  // namespace
}  // namespace Engine::Bt
