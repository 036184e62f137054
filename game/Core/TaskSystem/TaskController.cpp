#include "game/Core/TaskSystem/TaskController.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace Core::TaskSystem {

using ::Core::Infrastructure::Saves::SaveLoadSystem;

TaskBase* TaskController::CurrentTask() const {
  if (tasks.empty() || nextTaskIndex < 0 || nextTaskIndex >= static_cast<int>(tasks.size())) return nullptr;
  return tasks[static_cast<size_t>(nextTaskIndex)].task.get();
}

bool TaskController::IsCompletedID(const std::string& taskID) const {
  const auto& ids = saveData.completeTasksID;
  return std::find(ids.begin(), ids.end(), taskID) != ids.end();
}

void TaskController::Load() {
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  isLoaded = true;
}

void TaskController::Save() { SaveLoadSystem::Save(uniqueID, saveData); }

void TaskController::AddCompletedTask(const std::string& taskID) {
  if (!isLoaded) Load();
  // Migrations run at every load; appending again would grow the save for ever.
  if (IsCompletedID(taskID)) return;
  saveData.completeTasksID.push_back(taskID);
  Save();
}

void TaskController::DropBrokenEntries() {
  std::unordered_set<const TaskBase*> seen;
  std::vector<SaveTask> kept;
  kept.reserve(tasks.size());
  for (size_t i = 0; i < tasks.size(); ++i) {
    const SaveTask& entry = tasks[i];
    if (!entry.task) {
      Engine::Log::Warning("Task controller " + uniqueID + ": entry " + std::to_string(i) + " (" + entry.uniqueID +
                               ") has no task and is skipped",
                           this);
      continue;
    }
    if (!seen.insert(entry.task.get()).second) {
      Engine::Log::Warning("Task controller " + uniqueID + ": task " + entry.task->name() + " is listed again at entry " +
                               std::to_string(i) + " (" + entry.uniqueID + "); the first entry is kept",
                           this);
      continue;
    }
    kept.push_back(entry);
  }
  tasks = std::move(kept);
}

void TaskController::ManualAwake() {
  if (!isWork) return;
  DropBrokenEntries();
  tasksDictionary.clear();
  for (const SaveTask& entry : tasks) tasksDictionary.emplace(entry.task.get(), entry.uniqueID);
  if (!isLoaded) Load();

  nextTaskIndex = 0;
  for (int i = static_cast<int>(tasks.size()) - 1; i >= 0; --i) {
    if (IsCompletedID(tasks[static_cast<size_t>(i)].uniqueID)) {
      nextTaskIndex = i + 1;
      break;
    }
  }
  for (const SaveTask& entry : tasks) entry.task->Init();
  for (int i = 0; i < nextTaskIndex; ++i) {
    TaskBase* task = tasks[static_cast<size_t>(i)].task.get();
    if (!task) continue;
    task->CompleteTaskImmediately();
    completedTasks.emplace_back(task);
  }
}

void TaskController::ManualStart() {
  if (!IsAllTasksCompleted()) StartCurrentTask();
}

void TaskController::StartCurrentTask() {
  TaskBase* task = CurrentTask();
  if (!task) return;
  if (task->IsNeedFastComplete()) {
    task->CompleteTaskImmediately();
    completedTasks.emplace_back(task);
    SaveTaskID(task);
    Advance();
    return;
  }
  task->OnComplete().Add(this, &TaskController::Task_OnComplete);
  task->OnNeedFastComplete.Add(this, &TaskController::Task_OnNeedFastComplete);

  std::vector<TaskRequirement*> uncompleted;
  if (task->IsPossibleToStartTask(uncompleted)) {
    task->StartTask();
    return;
  }
  for (TaskRequirement* requirement : uncompleted) {
    requirement->OnComplete().Add(this, &TaskController::Requirement_OnComplete);
    awaitedRequirements.emplace_back(requirement);
  }
}

void TaskController::Requirement_OnComplete(TaskRequirement* requirement) {
  requirement->OnComplete().Remove(this, &TaskController::Requirement_OnComplete);
  std::erase_if(awaitedRequirements, [requirement](const Engine::Ptr<TaskRequirement>& r) { return r.get() == requirement; });
  TaskBase* task = CurrentTask();
  if (!task) return;
  std::vector<TaskRequirement*> uncompleted;
  if (!task->IsPossibleToStartTask(uncompleted)) return;
  // Starting once: requirements that still listen would otherwise start it again.
  ReleaseRequirements();
  task->StartTask();
}

void TaskController::Task_OnComplete(TaskBase* task) { CompleteCurrentTask(task); }

void TaskController::Task_OnNeedFastComplete(TaskBase* task) { CompleteCurrentTask(task); }

void TaskController::CompleteCurrentTask(TaskBase* task) {
  // Only the current step is listened to; a late raise of an earlier one changes nothing.
  if (!task || task != CurrentTask()) return;
  task->OnComplete().Remove(this, &TaskController::Task_OnComplete);
  task->OnNeedFastComplete.Remove(this, &TaskController::Task_OnNeedFastComplete);
  // A step completed while it still waited must not be started by a requirement later.
  ReleaseRequirements();
  SaveTaskID(task);
  completedTasks.emplace_back(task);
  task->CompleteTask();
  Advance();
}

void TaskController::SaveTaskID(TaskBase* task) {
  if (task->disableSaves) return;
  auto it = tasksDictionary.find(task);
  if (it == tasksDictionary.end()) return;
  saveData.completeTasksID.push_back(it->second);
  Save();
}

void TaskController::Advance() {
  ++nextTaskIndex;
  if (!IsAllTasksCompleted()) StartCurrentTask();
}

void TaskController::ReleaseRequirements() {
  for (const auto& requirement : awaitedRequirements) {
    if (requirement) requirement->OnComplete().Remove(this, &TaskController::Requirement_OnComplete);
  }
  awaitedRequirements.clear();
}

void TaskController::OnDestroy() {
  if (TaskBase* task = CurrentTask()) {
    task->OnComplete().Remove(this, &TaskController::Task_OnComplete);
    task->OnNeedFastComplete.Remove(this, &TaskController::Task_OnNeedFastComplete);
  }
  ReleaseRequirements();
  for (const SaveTask& entry : tasks) {
    if (entry.task) entry.task->ManualOnDestroy();
  }
}

}  // namespace Core::TaskSystem
