#include "game/Core/TaskSystem/Tasks/General_Task/ChainTask.h"

namespace Core::TaskSystem::Tasks {

TaskBase* ChainTask::CurrentTask() const {
  if (nextTaskIndex < 0 || nextTaskIndex >= static_cast<int>(tasks.size())) return nullptr;
  return tasks[static_cast<size_t>(nextTaskIndex)].get();
}

void ChainTask::Init() {
  for (const auto& task : tasks) {
    if (task) task->Init();
  }
}

void ChainTask::StartTask() {
  isComplete = false;
  nextTaskIndex = 0;
  // An empty chain ends at once, like one whose steps all complete at start; otherwise it would
  // hold its controller for ever.
  if (tasks.empty())
    Finish();
  else
    StartNestedTask(CurrentTask());
  if (skipComplete) RaiseComplete();
}

void ChainTask::StartNestedTask(TaskBase* task) {
  if (!task) {
    // A missing entry is passed over rather than holding the chain.
    Task_OnComplete(nullptr);
    return;
  }
  task->OnComplete().Add(this, &ChainTask::Task_OnComplete);
  task->StartTask();
}

void ChainTask::Task_OnComplete(TaskBase* task) {
  if (task != CurrentTask()) return;
  if (task) {
    task->OnComplete().Remove(this, &ChainTask::Task_OnComplete);
    task->CompleteTask();
  }
  ++nextTaskIndex;
  if (nextTaskIndex < static_cast<int>(tasks.size()))
    StartNestedTask(CurrentTask());
  else
    Finish();
}

void ChainTask::Finish() {
  if (!isComplete) RaiseComplete();
  OnSkipComplete.Invoke();
}

void ChainTask::CompleteTaskImmediately() {
  for (const auto& task : tasks) {
    if (task) task->CompleteTaskImmediately();
  }
}

void ChainTask::ManualOnDestroy() {
  if (TaskBase* running = CurrentTask()) running->OnComplete().Remove(this, &ChainTask::Task_OnComplete);
  for (const auto& task : tasks) {
    if (task) task->ManualOnDestroy();
  }
}

}  // namespace Core::TaskSystem::Tasks
