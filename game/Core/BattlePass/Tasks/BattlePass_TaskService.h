#pragma once
// The season pass's task set: drawn from the pool by the priority sheet, restored from the save,
// saved as it progresses (at most once every few seconds), and scored into pass points when the
// player collects a task, with a bonus for collecting the whole set.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/tween/Tween.h"
#include "game/Core/BattlePass/Tasks/BattlePass_Task.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {
class GlobalData;
}
namespace Core::BattlePass {
class BattlePass_Service;
}

namespace Core::BattlePass::Tasks {

struct BattlePass_TaskPrioritySheet {
  int taskPriority = 0;
  int taskCount = 0;
  int taskReward = 0;
};

class BattlePass_TaskService : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  struct SavedTask {
    std::string uniqueID;
    std::string json;
    ENGINE_JSON_FIELDS(SavedTask, uniqueID, json)
  };
  struct SaveData {
    std::vector<SavedTask> savedTasks;
    int showTasksAnalyticsNumID = 0;
    int hideTasksAnalyticsNumID = 0;
    int taskCompleteAnalyticsNumID = 0;
    int allTasksCompleteAnalyticsNumID = 0;
    int rewardCollectAnalyticsNumID = 0;
    int taskRefreshAnalyticsNumID = 0;
    ENGINE_JSON_FIELDS(SaveData, savedTasks, showTasksAnalyticsNumID, hideTasksAnalyticsNumID,
                       taskCompleteAnalyticsNumID, allTasksCompleteAnalyticsNumID, rewardCollectAnalyticsNumID,
                       taskRefreshAnalyticsNumID)
  };

  ~BattlePass_TaskService() override;

  Engine::Event<> OnInitialized;
  std::string uniqueID = "battle_pass_task_service";
  int taskCompleteBonus = 5;
  std::vector<BattlePass_TaskPrioritySheet> taskPrioritySheet;
  std::vector<Engine::Ptr<BattlePass_Task>> allTasks;
  SaveData saveData;
  std::map<int, int> taskRewardsByPriorityMap;
  float lastSaveTime = -1e9f;
  float saveDelay = 3.0f;

  void OnServiceCreated() override;

  bool IsAvailable() const;
  // The running set, highest priority first.
  std::vector<BattlePass_Task*> CurrentTasks() const;
  void SetCurrentTasks(std::vector<std::unique_ptr<BattlePass_Task>> tasks);
  int GetTaskReward(int priority) const;
  bool IsAllTasksCompleted() const;
  bool IsAllTasksCollected() const;
  void CheckAlertStatus() const;
  void Save(bool withDelay);

 private:
  void TryInitialize();
  void PassService_OnInitialized(bool available);
  void Initialize();
  void RestoreTasks();
  void GenerateNewTasks();
  void DestroyCurrentTasks();
  void SubscribeAndInitTasks();
  void UnsubscribeFromTask(BattlePass_Task* task);
  void WriteSave();
  std::string CurrentTileID() const;
  std::string SeasonID() const;

  void Task_OnProgressChanged(BattlePass_Task* task);
  void Task_OnTaskComplete(BattlePass_Task* task);
  void Task_OnTaskCollected(BattlePass_Task* task);
  void OnTasksShow();
  void OnTasksHide();
  void OnTasksRefresh();

  ::Infrastructure::Services::GlobalData* globalData_ = nullptr;
  Engine::Ptr<::Core::BattlePass::BattlePass_Service> passService_;
  std::vector<std::unique_ptr<BattlePass_Task>> currentTasks_;
  // The save skipped by the delay, made once the delay has passed.
  Engine::Tweening::Tween trailingSave_;
  bool waitingForPass_ = false;
};

}  // namespace Core::BattlePass::Tasks
