/*
 * Runs the season pass's current set of tasks. At startup it loads the save, waits until the pass
 * is available, and then either restores the saved set or draws a new one from the pool. Each
 * running task is a copy owned here, and its events drive the rest: progress leads to throttled
 * saves, completion to analytics and the button's alert, and collection to progress in the pass.
 * The saved entries and the running tasks are matched by uniqueID, and the entries' JSON is
 * refreshed from the tasks at each write. A refresh replaces the set and excludes the one before
 * it.
 */
#include "game/Core/BattlePass/Tasks/BattlePass_TaskService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/dotnet/Format.h"
#include "engine/tween/DOTween.h"
#include "game/Core/BattlePass/BattlePass_Service.h"
#include "game/Core/UI/BattlePass/BattlePassUIProvider.h"
#include "game/Extensions/Extensions.h"
#include "game/Infrastructure/Analytics/AnalyticsHelper.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::BattlePass::Tasks {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Core::UI::Providers::BattlePassUIProvider;
using ::Infrastructure::Analytics::AnalyticsHelper;
using ::Infrastructure::Services::Service;

BattlePass_TaskService::~BattlePass_TaskService() {
  // A pending delayed save must not fire for a destroyed service. The provider's events are static
  // and outlive this object, so its handlers have to be taken off them here.
  trailingSave_.Kill();
  BattlePassUIProvider::OnTasksShow.RemoveAll(this);
  BattlePassUIProvider::OnTasksHide.RemoveAll(this);
  BattlePassUIProvider::OnTasksRefresh.RemoveAll(this);
  if (waitingForPass_ && passService_) passService_->OnInitialized.RemoveAll(this);
  for (auto& task : currentTasks_) {
    // The service stops listening before the task is shut down, so nothing raised during the
    // shutdown comes back into a half-destroyed service.
    UnsubscribeFromTask(task.get());
    task->ManualOnDestroy();
  }
}

void BattlePass_TaskService::OnServiceCreated() {
  globalData_ = Service::Find<::Infrastructure::Services::GlobalData>();
  passService_ = Engine::Ptr<BattlePass_Service>(Service::Find<BattlePass_Service>());
  // The save has to be loaded before TryInitialize, which decides by the saved tasks whether to
  // restore or to draw.
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  taskRewardsByPriorityMap.clear();
  // emplace keeps the first entry for a key, so when two rows share a priority, the reward of the
  // first one applies.
  for (const auto& row : taskPrioritySheet) taskRewardsByPriorityMap.emplace(row.taskPriority, row.taskReward);
  BattlePassUIProvider::OnTasksShow.Add(this, &BattlePass_TaskService::OnTasksShow);
  BattlePassUIProvider::OnTasksHide.Add(this, &BattlePass_TaskService::OnTasksHide);
  BattlePassUIProvider::OnTasksRefresh.Add(this, &BattlePass_TaskService::OnTasksRefresh);
  TryInitialize();
  BattlePassUIProvider::CreateTaskController();
}

// Ends in one of three ways: the pass is available and the tasks are set up now, there is no pass
// and nothing is set up, or the service waits for the pass to report and tries again.
void BattlePass_TaskService::TryInitialize() {
  if (passService_ && passService_->IsAvailable()) {
    Initialize();
    return;
  }
  if (!passService_) {
    Engine::Log::Error("Something went wrong.. BattlePass_TaskService found no BattlePass_Service; no tasks are drawn.");
    return;
  }
  // The flag keeps a second attempt from adding the handler twice, and it tells the destructor
  // whether there is one to remove.
  if (!waitingForPass_) {
    waitingForPass_ = true;
    passService_->OnInitialized.Add(this, &BattlePass_TaskService::PassService_OnInitialized);
  }
}

void BattlePass_TaskService::PassService_OnInitialized(bool) {
  // The flag is cleared before the retry, so that TryInitialize can subscribe again if the pass is
  // still not available. The event's own argument is ignored in favour of asking the pass
  // directly.
  waitingForPass_ = false;
  passService_->OnInitialized.Remove(this, &BattlePass_TaskService::PassService_OnInitialized);
  TryInitialize();
}

void BattlePass_TaskService::Initialize() {
  if (saveData.savedTasks.empty())
    GenerateNewTasks();
  else
    RestoreTasks();
  // The interface and the listeners are told only once the set exists and is initialised, so they
  // can read it at once.
  BattlePassUIProvider::InitTaskUI();
  OnInitialized.Invoke();
  Engine::Log::Info("BattlePass tasks initialized.");
}

bool BattlePass_TaskService::IsAvailable() const {
  // Stricter than the check in TryInitialize: at the last level, say 10 of 10, this is false
  // although the set is still created and keeps running.
  return passService_ && passService_->IsAvailable() && passService_->CurrentLevel() < passService_->MaxLevel();
}

// The pointers do not own the tasks. They become invalid as soon as the set is replaced, so
// callers should fetch them again after a refresh.
std::vector<BattlePass_Task*> BattlePass_TaskService::CurrentTasks() const {
  std::vector<BattlePass_Task*> tasks;
  for (const auto& task : currentTasks_) tasks.push_back(task.get());
  return tasks;
}

// Takes ownership of the given tasks but neither subscribes to them nor initialises them, and it
// leaves the saved entries alone.
void BattlePass_TaskService::SetCurrentTasks(std::vector<std::unique_ptr<BattlePass_Task>> tasks) {
  DestroyCurrentTasks();
  currentTasks_ = std::move(tasks);
}

int BattlePass_TaskService::GetTaskReward(int priority) const {
  auto it = taskRewardsByPriorityMap.find(priority);
  if (it != taskRewardsByPriorityMap.end()) return it->second;
  // An unknown priority is logged and pays 0, so the completion or collection that asked can still
  // run to its end.
  Engine::Log::Error(Engine::Format("No reward for task with priority: {0}", priority));
  return 0;
}

bool BattlePass_TaskService::IsAllTasksCompleted() const {
  // A collected task was completed before, so both states count. An empty set gives true, as
  // std::all_of does.
  return std::all_of(currentTasks_.begin(), currentTasks_.end(), [](const auto& t) {
    return t->GetStatus() == BattlePass_TaskState::Completed || t->GetStatus() == BattlePass_TaskState::Collected;
  });
}

bool BattlePass_TaskService::IsAllTasksCollected() const {
  return std::all_of(currentTasks_.begin(), currentTasks_.end(),
                     [](const auto& t) { return t->GetStatus() == BattlePass_TaskState::Collected; });
}

// The alert stands for a reward waiting to be collected, so a Collected task does not keep it on.
void BattlePass_TaskService::CheckAlertStatus() const {
  const bool anyCompleted = std::any_of(currentTasks_.begin(), currentTasks_.end(),
                                        [](const auto& t) { return t->GetStatus() == BattlePass_TaskState::Completed; });
  if (anyCompleted)
    BattlePassUIProvider::ShowTasksButtonAlert();
  else
    BattlePassUIProvider::HideTasksButtonAlert();
}

void BattlePass_TaskService::RestoreTasks() {
  std::vector<std::unique_ptr<BattlePass_Task>> restored;
  for (const auto& asset : allTasks) {
    if (!asset) continue;
    for (const auto& saved : saveData.savedTasks) {
      // A saved entry whose asset is no longer in the pool matches nothing and is skipped. The
      // result follows the order of the pool, not that of the save.
      if (saved.uniqueID != asset->uniqueID) continue;
      auto copy = asset->Clone();
      // The saved values replace the authored ones, progress, target and state included. If the
      // text cannot be read, the copy goes on with the asset's own values.
      copy->SetJson(saved.json);
      restored.push_back(std::move(copy));
    }
  }
  currentTasks_ = std::move(restored);
  SubscribeAndInitTasks();
}

void BattlePass_TaskService::GenerateNewTasks() {
  std::vector<BattlePass_Task*> remaining;
  for (const auto& asset : allTasks)
    if (asset) remaining.push_back(asset.get());
  // The previous set is never drawn again at once.
  for (int i = static_cast<int>(remaining.size()) - 1; i >= 0; --i) {
    // The walk goes from the end because erasing an element shifts only those after it, which have
    // been visited already.
    const auto& id = remaining[static_cast<size_t>(i)]->uniqueID;
    if (std::any_of(saveData.savedTasks.begin(), saveData.savedTasks.end(),
                    [&](const SavedTask& s) { return s.uniqueID == id; }))
      remaining.erase(remaining.begin() + i);
  }
  ::Extensions::Shuffle(remaining);
  // After the shuffle, the first task of a priority is a random one. For a row asking for 2 tasks
  // of priority 3 and a shuffled pool with priorities 1, 3, 3, 3, the second and third are taken.
  // Each pick is erased from the pool, so the same asset cannot be drawn twice.
  std::vector<BattlePass_Task*> selection;
  for (const auto& row : taskPrioritySheet) {
    for (int n = 0; n < row.taskCount; ++n) {
      auto it = std::find_if(remaining.begin(), remaining.end(),
                             [&](BattlePass_Task* t) { return t->priority == row.taskPriority; });
      if (it == remaining.end()) {
        // A shorter set rather than none: the pool lacks tasks of this priority.
        Engine::Log::Warning(Engine::Format("BattlePass tasks: the pool has too few tasks of priority {0}; {1} of {2} are drawn.",
                                            row.taskPriority, n, row.taskCount));
        // Leaves only the loop for this row; the other priorities are still drawn.
        break;
      }
      selection.push_back(*it);
      remaining.erase(it);
    }
  }
  DestroyCurrentTasks();
  // The old entries can go only now, because the filter above needed them to exclude the previous
  // set.
  saveData.savedTasks.clear();
  for (BattlePass_Task* asset : selection) currentTasks_.push_back(asset->Clone());
  for (const auto& task : currentTasks_) {
    // The entries are keyed by uniqueID, so tasks that share an id end up in one entry, which
    // holds the JSON of the last one.
    auto entry = std::find_if(saveData.savedTasks.begin(), saveData.savedTasks.end(),
                              [&](const SavedTask& s) { return s.uniqueID == task->uniqueID; });
    if (entry != saveData.savedTasks.end())
      entry->json = task->GetJson();
    else
      saveData.savedTasks.push_back({task->uniqueID, task->GetJson()});
  }
  Save(false);
  SubscribeAndInitTasks();
}

void BattlePass_TaskService::DestroyCurrentTasks() {
  // The service is taken off each task before the first one is shut down, so no handler here sees
  // a set that is partly torn down.
  for (auto& task : currentTasks_) UnsubscribeFromTask(task.get());
  for (auto it = currentTasks_.rbegin(); it != currentTasks_.rend(); ++it) (*it)->ManualOnDestroy();
  currentTasks_.clear();
}

void BattlePass_TaskService::SubscribeAndInitTasks() {
  // Remembers the order before the sort. With priorities 1, 3, 2 the set is kept as 3, 2, 1 for
  // its readers, but Init still runs as 1, 3, 2. The pointers survive the sort because it moves
  // the owning pointers and not the tasks.
  std::vector<BattlePass_Task*> initOrder;
  for (auto& task : currentTasks_) {
    // All handlers are attached before any Init runs, so nothing a task raises from then on is
    // missed. Restored tasks that are already Completed need this too, since their collection is
    // still to come.
    task->OnProgressChanged.Add(this, &BattlePass_TaskService::Task_OnProgressChanged);
    task->OnTaskCollected.Add(this, &BattlePass_TaskService::Task_OnTaskCollected);
    task->OnTaskComplete.Add(this, &BattlePass_TaskService::Task_OnTaskComplete);
    initOrder.push_back(task.get());
  }
  std::stable_sort(currentTasks_.begin(), currentTasks_.end(),
                   [](const auto& a, const auto& b) { return a->priority > b->priority; });
  for (BattlePass_Task* task : initOrder) task->Init();
}

void BattlePass_TaskService::UnsubscribeFromTask(BattlePass_Task* task) {
  task->OnProgressChanged.RemoveAll(this);
  task->OnTaskCollected.RemoveAll(this);
  task->OnTaskComplete.RemoveAll(this);
}

// Immediate saves always write; delayed ones write at most once per saveDelay. With a delay of 5
// seconds and the last save at 100, a request at 102 schedules a save 3 seconds later, and
// requests at 103 and 104 add nothing because one is pending.
void BattlePass_TaskService::Save(bool withDelay) {
  const float now = Engine::Time::time();
  if (withDelay && now - lastSaveTime < saveDelay) {
    // Progress in the last seconds before a quit must still reach the store: one save follows
    // when the delay has passed.
    if (!trailingSave_.IsActive()) {
      // The call may come after the service is gone, so it holds a checked pointer instead of a
      // bare this.
      Engine::Ptr<BattlePass_TaskService> self(this);
      trailingSave_ = Engine::Tweening::DOVirtual::DelayedCall(lastSaveTime + saveDelay - now, [self] {
        if (self) self->Save(true);
      });
    }
    return;
  }
  // The write below contains everything the pending save would have stored, so that one is
  // cancelled.
  trailingSave_.Kill();
  lastSaveTime = now;
  WriteSave();
}

void BattlePass_TaskService::WriteSave() {
  // The JSON is taken from the tasks at the moment of writing, so a save scheduled earlier still
  // stores the latest progress. An entry without a running task keeps its old text.
  for (auto& entry : saveData.savedTasks)
    for (const auto& task : currentTasks_)
      if (task->uniqueID == entry.uniqueID) entry.json = task->GetJson();
  SaveLoadSystem::Save(uniqueID, saveData);
}

std::string BattlePass_TaskService::CurrentTileID() const {
  return globalData_ ? globalData_->saveData->currentSpendAreaId.value() : std::string();
}

std::string BattlePass_TaskService::SeasonID() const {
  return passService_ ? passService_->saveData.currentEventID : std::string();
}

void BattlePass_TaskService::Task_OnProgressChanged(BattlePass_Task*) { Save(true); }

void BattlePass_TaskService::Task_OnTaskComplete(BattlePass_Task* task) {
  // A completed task has no more progress to report, but the OnTaskCollected handler stays,
  // because the reward is claimed later through it.
  task->OnProgressChanged.RemoveAll(this);
  task->OnTaskComplete.RemoveAll(this);
  const int reward = GetTaskReward(task->priority);
  saveData.taskCompleteAnalyticsNumID++;
  // The raised number is stored before it is reported, so a restart does not reuse it for another
  // report.
  Save(false);
  AnalyticsHelper::battlePass.tasks.Completed(saveData.taskCompleteAnalyticsNumID, task->uniqueID, CurrentTileID(), reward);
  // The task that raised the event already has the state Completed, so the last one of the set
  // makes this true.
  if (IsAllTasksCompleted()) {
    saveData.allTasksCompleteAnalyticsNumID++;
    Save(false);
    AnalyticsHelper::battlePass.tasks.AllCompleted(saveData.allTasksCompleteAnalyticsNumID, SeasonID(), CurrentTileID());
  }
  Save(false);
  BattlePassUIProvider::ShowTasksButtonAlert();
}

void BattlePass_TaskService::Task_OnTaskCollected(BattlePass_Task* task) {
  // Removing the handlers first means that a repeated collection of the same task does not pay its
  // reward again.
  UnsubscribeFromTask(task);
  const int reward = GetTaskReward(task->priority);
  if (passService_) passService_->AddProgress(reward);
  saveData.rewardCollectAnalyticsNumID++;
  Save(false);
  AnalyticsHelper::battlePass.tasks.RewardCollected(saveData.rewardCollectAnalyticsNumID, task->uniqueID, CurrentTileID(),
                                                    reward);
  // The bonus comes on top of the single rewards, with the last collection: in a set of three, the
  // third one first pays its own reward and then the bonus.
  if (IsAllTasksCollected()) {
    if (passService_) passService_->AddProgress(taskCompleteBonus);
    BattlePassUIProvider::TaskUI_AllTaskComplete(taskCompleteBonus);
  }
  Save(false);
}

void BattlePass_TaskService::OnTasksShow() {
  saveData.showTasksAnalyticsNumID++;
  Save(false);
  AnalyticsHelper::battlePass.tasks.Showed(saveData.showTasksAnalyticsNumID, SeasonID(), CurrentTileID());
}

void BattlePass_TaskService::OnTasksHide() {
  saveData.hideTasksAnalyticsNumID++;
  Save(false);
  AnalyticsHelper::battlePass.tasks.Hided(saveData.hideTasksAnalyticsNumID, SeasonID(), CurrentTileID());
  // Rewards may have been collected while the window was open, so the alert is worked out afresh
  // on closing.
  CheckAlertStatus();
}

void BattlePass_TaskService::OnTasksRefresh() {
  // The old tasks are destroyed in this call, so the interface has to be set up again right after
  // it before it uses any task pointer from earlier.
  GenerateNewTasks();
  BattlePassUIProvider::InitTaskUI();
  saveData.taskRefreshAnalyticsNumID++;
  // This write also stores the targets drawn by Init, which runs after the save inside
  // GenerateNewTasks.
  Save(false);
  AnalyticsHelper::battlePass.tasks.Refreshed(saveData.taskRefreshAnalyticsNumID, SeasonID());
}

}  // namespace Core::BattlePass::Tasks
