#pragma once
// Walks the player through picking up the money of its piles, all together or one after another,
// starting an entry's hint steps when its pile can be collected and when it has been collected.
// Hint steps belong to this step alone and are never saved; those still running when it completes
// run on.
#include <vector>

#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class IncomeHolderCollectTask : public BasicTask {
 public:
  class IncomeHolderData {
   public:
    // The pile must be emptied, not merely touched.
    bool IsNeedCollectAll = false;
    Engine::Ptr<::Core::Income::IncomeHolder> TargetIncomeHolder;
    std::vector<Engine::Ptr<TaskBase>> TaskStartWhenCanCollect;
    std::vector<Engine::Ptr<TaskBase>> TaskStartWhenCompleteCollect;

    bool IsComplete() const { return isComplete; }
    void SetIsComplete() { isComplete = true; }

   private:
    bool isComplete = false;
  };

  bool useSequence = false;
  std::vector<IncomeHolderData> _incomeHoldersData;

  void StartTask() override { ActivateHolders(); }
  void CompleteTask() override { RaiseComplete(); }

 private:
  void ActivateHolders();
  void ActivateHolder(::Core::Income::IncomeHolder* holder);
  void FinishEntry(IncomeHolderData& entry);
  void StartHintTasks(const std::vector<Engine::Ptr<TaskBase>>& hintTasks);
  IncomeHolderData* FindEntry(const ::Core::Income::IncomeHolder* holder, bool incompleteOnly);
  void WatchForMoney(::Core::Income::IncomeHolder* holder);
  void StopWatchingForMoney(::Core::Income::IncomeHolder* holder);
  void Holder_OnGetItemAtSlot(::Core::Income::IncomeHolder* holder);
  void Holder_OnIncomeCollect(::Core::Income::IncomeHolder* holder);
  void HintTask_OnComplete(TaskBase* task);
};

}  // namespace Core::TaskSystem::Tasks
