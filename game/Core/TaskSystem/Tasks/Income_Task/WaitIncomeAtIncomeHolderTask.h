#pragma once
// Waits until money lies on every listed pile. Only piles empty at start are watched.
#include <vector>

#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/TaskSystem/TaskBase.h"

namespace Core::TaskSystem::Tasks {

class WaitIncomeAtIncomeHolderTask : public TaskBase {
 public:
  std::vector<Engine::Ptr<::Core::Income::IncomeHolder>> _incomeHoldersData;

  Engine::Event<TaskBase*>& OnComplete() override { return onComplete_; }
  void Init() override {}
  void StartTask() override;
  void CompleteTask() override { onComplete_.Invoke(this); }
  void CompleteTaskImmediately() override {}
  void ManualOnDestroy() override {}

 private:
  bool IsAnyEmpty() const;
  void Holder_OnGetItemAtSlot(::Core::Income::IncomeHolder* holder);

  Engine::Event<TaskBase*> onComplete_;
};

}  // namespace Core::TaskSystem::Tasks
