#pragma once
// Waits until money lies on every listed pile. Only piles empty at start are watched.
#include <vector>

#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class WaitIncomeAtIncomeHolderTask : public BasicTask {
 public:
  std::vector<Engine::Ptr<::Core::Income::IncomeHolder>> _incomeHoldersData;

  void StartTask() override;
  void CompleteTask() override { RaiseComplete(); }

 private:
  bool IsAnyEmpty() const;
  void Holder_OnGetItemAtSlot(::Core::Income::IncomeHolder* holder);
};

}  // namespace Core::TaskSystem::Tasks
