#include "game/Core/TaskSystem/Tasks/Progression_Task/WaitMoneyReachedTask.h"

#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

using ::Infrastructure::Currencies::CurrencyDataStore;
using ::Infrastructure::Services::Service;

bool WaitMoneyReachedTask::IsReached() const { return currencyDataStore->GetValue(currencyType) >= currencyValue; }

void WaitMoneyReachedTask::StartTask() {
  Service::SetTo(currencyDataStore);
  if (IsReached()) {
    RaiseComplete();
    return;
  }
  currencyDataStore->OnCurrencyValueChanged.Add(this, &WaitMoneyReachedTask::CurrencyDataStore_OnCurrencyValueChanged);
}

// Any change counts, whatever its currency: the test reads the watched balance itself.
void WaitMoneyReachedTask::CurrencyDataStore_OnCurrencyValueChanged(CurrencyType, uint64_t, const std::string&) {
  if (IsReached()) RaiseComplete();
}

void WaitMoneyReachedTask::Unsubscribe() {
  if (currencyDataStore)
    currencyDataStore->OnCurrencyValueChanged.Remove(this, &WaitMoneyReachedTask::CurrencyDataStore_OnCurrencyValueChanged);
}

// The store is fetched again: a list destroyed before its step started has none yet.
void WaitMoneyReachedTask::ManualOnDestroy() {
  if (Service::Has<CurrencyDataStore>()) Service::SetTo(currencyDataStore);
  Unsubscribe();
}

}  // namespace Core::TaskSystem::Tasks
