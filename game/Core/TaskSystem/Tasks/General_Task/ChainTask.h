#pragma once
// Runs a nested ordered list of steps inside one step of a controller's list. Nested steps are
// started one after another without requirement checks or fast-completion flags, and are never
// saved. With skipComplete the chain lets its controller go on as soon as its first nested step has
// started, and its steps keep running.
#include <vector>

#include "engine/core/Event.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class ChainTask : public BasicTask {
 public:
  std::vector<Engine::Ptr<TaskBase>> tasks;
  bool skipComplete = false;
  int nextTaskIndex = 0;
  // Set once the controller has completed the chain.
  bool isComplete = false;
  // Raised when the last nested step has completed.
  Engine::Event<> OnSkipComplete;

  TaskBase* CurrentTask() const;

  void Init() override;
  void StartTask() override;
  void CompleteTask() override { isComplete = true; }
  void CompleteTaskImmediately() override;
  void ManualOnDestroy() override;

 private:
  void StartNestedTask(TaskBase* task);
  void Task_OnComplete(TaskBase* task);
  void Finish();
};

}  // namespace Core::TaskSystem::Tasks
