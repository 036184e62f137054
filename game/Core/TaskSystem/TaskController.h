#pragma once
// Owns one ordered tutorial list and remembers, under its own save key, which steps are done. At
// wake-up it skips to the step after the highest saved one, completing the earlier steps
// immediately so the world looks as they leave it; then it runs one current step at a time, each
// started once its requirements hold and saved as soon as it completes.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Json.h"
#include "game/Core/TaskSystem/SaveTask.h"
#include "game/Core/TaskSystem/TaskBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::TaskSystem {

class TaskController : public Engine::Behaviour,
                       public ::Infrastructure::IManualAwakeOwner,
                       public ::Infrastructure::IManualStartOwner {
 public:
  struct SaveData {
    // In the order written; may name steps no longer listed.
    std::vector<std::string> completeTasksID;
    ENGINE_JSON_FIELDS(SaveData, completeTasksID)
  };

  std::string uniqueID;
  std::vector<SaveTask> tasks;
  // Steps completed in this run, replayed ones included, in completion order.
  std::vector<Engine::Ptr<TaskBase>> completedTasks;
  std::unordered_map<const TaskBase*, std::string> tasksDictionary;
  SaveData saveData;
  int nextTaskIndex = 0;
  bool isLoaded = false;

  // An owner clears it to keep the controller from waking.
  bool IsWork() const { return isWork; }
  void SetIsWork(bool value) { isWork = value; }
  TaskBase* CurrentTask() const;
  const std::vector<SaveTask>& Tasks() const { return tasks; }

  void ManualAwake() override;
  // Does not look at IsWork: owners that switch a controller off keep it out of the start pass.
  void ManualStart() override;
  // For migrations before the wake-up; an id already saved is not written again.
  void AddCompletedTask(const std::string& taskID);
  void Save();
  bool IsAllTasksCompleted() const { return nextTaskIndex >= static_cast<int>(tasks.size()); }
  bool IsCompletedID(const std::string& taskID) const;

 protected:
  void OnDestroy() override;

 private:
  void Load();
  // Keeps the first entry of a step listed twice and drops entries without a step, with a log line each.
  void DropBrokenEntries();
  void StartCurrentTask();
  void Task_OnComplete(TaskBase* task);
  void Task_OnNeedFastComplete(TaskBase* task);
  void Requirement_OnComplete(TaskRequirement* requirement);
  void CompleteCurrentTask(TaskBase* task);
  void SaveTaskID(TaskBase* task);
  void Advance();
  void ReleaseRequirements();

  bool isWork = true;
  std::vector<Engine::Ptr<TaskRequirement>> awaitedRequirements;
};

}  // namespace Core::TaskSystem
