#include "game/Core/TaskSystem/Tasks/Income_Task/CollectIncomeTask.h"

#include "engine/core/Log.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

using ::Infrastructure::Currencies::CurrencyDataStore;

void CollectIncomeTask::StartTask() {
  if (isNeedDetectHolder && isNeedDetectIsHolderEmpty && incomeHolder && incomeHolder->GetCurrentIncomeAmount() == 0) {
    Complete();
    return;
  }
  collectedValue = 0;
  if (!::Infrastructure::Services::Service::Has<CurrencyDataStore>()) {
    Engine::Log::Warning("CurrencyDataStore is not registered; " + name() + " cannot watch the balance", this);
    return;
  }
  Unsubscribe();
  currencyDataStore = ::Infrastructure::Services::Service::Get<CurrencyDataStore>();
  currencyDataStore->OnCurrencyValueAdded.Add(this, &CollectIncomeTask::CurrencyDataStore_OnCurrencyValueAdded);
}

void CollectIncomeTask::CurrencyDataStore_OnCurrencyValueAdded(CurrencyType type, uint64_t value, const std::string& /*place*/) {
  if (type != currencyType) return;
  if (isNeedCollectSpecificAmount) {
    collectedValue += value;
    if (collectedValue > specificAmount) Complete();
  } else if (isNeedDetectHolder) {
    if (incomeHolder && value == incomeHolder->GetCurrentIncomeAmount()) Complete();
  } else {
    Complete();
  }
}

void CollectIncomeTask::Complete() {
  Unsubscribe();
  RaiseComplete();
}

void CollectIncomeTask::Unsubscribe() {
  if (currencyDataStore) currencyDataStore->OnCurrencyValueAdded.Remove(this, &CollectIncomeTask::CurrencyDataStore_OnCurrencyValueAdded);
  currencyDataStore = nullptr;
}

}  // namespace Core::TaskSystem::Tasks
