#pragma once
// Flags later steps for fast completion when all its rules hold (an empty rule list holds), so a
// resumed or lucky player skips hints whose goal is already met. It completes at start either way.
#include <vector>

#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Core/TaskSystem/Tasks/Extension_Task/TasksSkipRules/TaskSkipRuleBase.h"

namespace Core::TaskSystem::Tasks::Extension_Task {

class FastTaskCompleter : public BasicTask {
 public:
  std::vector<Engine::Ptr<TaskSkipRuleBase>> rulesToSkip;
  std::vector<Engine::Ptr<TaskBase>> tasksToMarkComplete;

  void StartTask() override;
};

}  // namespace Core::TaskSystem::Tasks::Extension_Task
