/*
 * Tests the skip rules once, at start, and flags the listed tasks when they all hold.
 */
#include "game/Core/TaskSystem/Tasks/Extension_Task/FastTaskCompleter.h"

#include <algorithm>

namespace Core::TaskSystem::Tasks::Extension_Task {

void FastTaskCompleter::StartTask() {
  // A missing rule cannot vouch for its condition.
  const bool allHold = std::all_of(rulesToSkip.begin(), rulesToSkip.end(),
                                   [](const Engine::Ptr<TaskSkipRuleBase>& rule) { return rule && rule->IsComplete(); });
  // One null or unmet rule among several leaves every task unflagged. The flags are set before
  // RaiseComplete, so whoever hears the completion finds them in place.
  if (allHold) {
    for (const auto& task : tasksToMarkComplete) {
      if (task) task->SetNeedFastComplete();
    }
  }
  RaiseComplete();
}

}  // namespace Core::TaskSystem::Tasks::Extension_Task
