#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaskKit.h"
#include "test_support/TaskListChecks.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Strings = std::vector<std::string>;

class TaskListChecksTest : public TaskKit::TaskTest {};

TEST_F(TaskListChecksTest, ASoundListPassesAndEachFaultIsNamed) {
  NewController("truck_tasks");
  auto area = Engine::GameObject::Create("Area")->AddComponent<Core::Interactions::InteractableArea>();
  AddTask<FTUEAnalyticsEventTask>("Analytics", "ftue_1")->saveID = "ftue_step_1";
  auto chain = AddTask<ChainTask>("Chain", "first_order");
  chain->tasks = {NewTask<WaitEnterInAreaTask>("Walk")};
  static_cast<WaitEnterInAreaTask*>(chain->tasks[0].get())->targetArea = area;
  auto skip = AddTask<Extension_Task::FastTaskCompleter>("Skip", "skip_hint");
  auto hint = AddTask("Hint", "hint");
  skip->tasksToMarkComplete = {hint};
  EXPECT_EQ(TestSupport::CheckTaskList(*controller), Strings{});

  controller->tasks.push_back({hint, "hint_again"});
  AddTask<SpawnActorTask>("Spawn", "ftue_1");
  chain->tasks.push_back(NewTask<WaitItemHolderRemoveItemTask>("Take"));
  controller->uniqueID.clear();
  EXPECT_EQ(TestSupport::CheckTaskList(*controller),
            (Strings{"the controller has no save key", "entry 1 (first_order) nested 1 (Take): itemHolders is not set",
                     "entry 4 (hint_again): step listed again", "entry 5 (ftue_1): save id used again",
                     "entry 5 (ftue_1) (Spawn): autoActorSpawn is not set"}));
}

}  // namespace
