#include "game/Core/TaskSystem/Tasks/Income_Task/WaitIncomeAtIncomeHolderTask.h"

#include <algorithm>

namespace Core::TaskSystem::Tasks {

using ::Core::Income::IncomeHolder;

bool WaitIncomeAtIncomeHolderTask::IsAnyEmpty() const {
  return std::any_of(_incomeHoldersData.begin(), _incomeHoldersData.end(),
                     [](const Engine::Ptr<IncomeHolder>& holder) { return holder && holder->GetCurrentIncomeAmount() == 0; });
}

void WaitIncomeAtIncomeHolderTask::StartTask() {
  if (!IsAnyEmpty()) {
    CompleteTask();
    return;
  }
  for (const auto& holder : _incomeHoldersData) {
    if (holder && holder->GetCurrentIncomeAmount() == 0)
      holder->OnGetItemAtSlot.Add(this, &WaitIncomeAtIncomeHolderTask::Holder_OnGetItemAtSlot);
  }
}

void WaitIncomeAtIncomeHolderTask::Holder_OnGetItemAtSlot(IncomeHolder* holder) {
  holder->OnGetItemAtSlot.Remove(this, &WaitIncomeAtIncomeHolderTask::Holder_OnGetItemAtSlot);
  if (!IsAnyEmpty()) CompleteTask();
}

}  // namespace Core::TaskSystem::Tasks
