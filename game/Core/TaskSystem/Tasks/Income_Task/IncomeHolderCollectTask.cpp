#include "game/Core/TaskSystem/Tasks/Income_Task/IncomeHolderCollectTask.h"

#include <algorithm>

namespace Core::TaskSystem::Tasks {

using ::Core::Income::IncomeHolder;

void IncomeHolderCollectTask::ActivateHolders() {
  for (IncomeHolderData& entry : _incomeHoldersData) {
    if (entry.IsComplete()) continue;
    IncomeHolder* holder = entry.TargetIncomeHolder.get();
    if (!holder) continue;
    if (holder->GetCurrentIncomeAmount() > 0) {
      ActivateHolder(holder);
      if (useSequence) return;
    } else {
      WatchForMoney(holder);
    }
  }
}

// Subscriptions are made at most once per pile: a later walk must not double them.
void IncomeHolderCollectTask::WatchForMoney(IncomeHolder* holder) {
  StopWatchingForMoney(holder);
  holder->OnGetItemAtSlot.Add(this, &IncomeHolderCollectTask::Holder_OnGetItemAtSlot);
}

void IncomeHolderCollectTask::StopWatchingForMoney(IncomeHolder* holder) {
  if (holder) holder->OnGetItemAtSlot.Remove(this, &IncomeHolderCollectTask::Holder_OnGetItemAtSlot);
}

void IncomeHolderCollectTask::Holder_OnGetItemAtSlot(IncomeHolder* holder) {
  if (useSequence) {
    for (const IncomeHolderData& entry : _incomeHoldersData) {
      if (!entry.IsComplete()) StopWatchingForMoney(entry.TargetIncomeHolder.get());
    }
  }
  StopWatchingForMoney(holder);
  ActivateHolder(holder);
}

void IncomeHolderCollectTask::ActivateHolder(IncomeHolder* holder) {
  IncomeHolderData* entry = FindEntry(holder, false);
  if (!entry) return;
  holder->OnIncomeCollect.Remove(this, &IncomeHolderCollectTask::Holder_OnIncomeCollect);
  holder->OnIncomeCollect.Add(this, &IncomeHolderCollectTask::Holder_OnIncomeCollect);
  StartHintTasks(entry->TaskStartWhenCanCollect);
}

IncomeHolderCollectTask::IncomeHolderData* IncomeHolderCollectTask::FindEntry(const IncomeHolder* holder, bool incompleteOnly) {
  auto it = std::find_if(_incomeHoldersData.begin(), _incomeHoldersData.end(), [&](const IncomeHolderData& entry) {
    return entry.TargetIncomeHolder.get() == holder && (!incompleteOnly || !entry.IsComplete());
  });
  return it == _incomeHoldersData.end() ? nullptr : &*it;
}

void IncomeHolderCollectTask::Holder_OnIncomeCollect(IncomeHolder* holder) {
  IncomeHolderData* entry = FindEntry(holder, true);
  if (!entry) entry = FindEntry(holder, false);
  if (!entry) return;
  if (entry->IsNeedCollectAll && holder->GetCurrentIncomeAmount() > 0) return;
  holder->OnIncomeCollect.Remove(this, &IncomeHolderCollectTask::Holder_OnIncomeCollect);
  FinishEntry(*entry);
}

void IncomeHolderCollectTask::FinishEntry(IncomeHolderData& entry) {
  entry.SetIsComplete();
  StartHintTasks(entry.TaskStartWhenCompleteCollect);
  if (useSequence) ActivateHolders();
  const bool allComplete = std::all_of(_incomeHoldersData.begin(), _incomeHoldersData.end(),
                                       [](const IncomeHolderData& e) { return e.IsComplete(); });
  if (allComplete) CompleteTask();
}

void IncomeHolderCollectTask::StartHintTasks(const std::vector<Engine::Ptr<TaskBase>>& hintTasks) {
  for (const auto& task : hintTasks) {
    if (!task) continue;
    task->Init();
    task->OnComplete().Add(this, &IncomeHolderCollectTask::HintTask_OnComplete);
    task->StartTask();
  }
}

void IncomeHolderCollectTask::HintTask_OnComplete(TaskBase* task) {
  task->OnComplete().Remove(this, &IncomeHolderCollectTask::HintTask_OnComplete);
  task->CompleteTask();
}

}  // namespace Core::TaskSystem::Tasks
