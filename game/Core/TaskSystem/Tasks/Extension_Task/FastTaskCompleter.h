#pragma once
// Flags later steps for fast completion when all its rules hold (an empty rule list holds), so a
// resumed or lucky player skips hints whose goal is already met. It completes at start either way.
#include <vector>

#include "game/Core/TaskSystem/TaskBase.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/TaskSkipRuleBase.h"

namespace Core::TaskSystem::Tasks::Extension_Task {

class FastTaskCompleter : public TaskBase {
 public:
  std::vector<Engine::Ptr<TaskSkipRuleBase>> rulesToSkip;
  std::vector<Engine::Ptr<TaskBase>> tasksToMarkComplete;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  void Init() override {}
  void StartTask() override;
  void CompleteTask() override {}
  void CompleteTaskImmediately() override {}
  void ManualOnDestroy() override {}

 private:
  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks::Extension_Task
