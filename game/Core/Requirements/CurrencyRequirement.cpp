#include "game/Core/Requirements/CurrencyRequirement.h"

#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Requirements {

using ::Infrastructure::Currencies::CurrencyDataStore;

CurrencyDataStore* CurrencyRequirement::Store() {
  if (!currencyDataStore) ::Infrastructure::Services::Service::SetTo(currencyDataStore);
  return currencyDataStore.get();
}

bool CurrencyRequirement::Check() {
  const auto price = RequiredCurrency();
  return Store()->GetValue(price.type) >= price.value;
}

bool CurrencyRequirement::IsRequirementMet() {
  const bool met = Check();
  currentStatus = met ? RequirementStatus::Success : RequirementStatus::Failed;
  return met;
}

RequirementStatus CurrencyRequirement::GetRequirementStatus() {
  return Check() ? RequirementStatus::Success : RequirementStatus::Failed;
}

void CurrencyRequirement::StartUpdateRequirement() {
  currentStatus = GetRequirementStatus();
  Store()->OnCurrencyValueChanged.Add(this, &CurrencyRequirement::CurrencyDataStore_OnCurrencyValueChanged);
}

void CurrencyRequirement::StopUpdateRequirement() {
  if (currencyDataStore) {
    currencyDataStore->OnCurrencyValueChanged.Remove(this, &CurrencyRequirement::CurrencyDataStore_OnCurrencyValueChanged);
  }
}

void CurrencyRequirement::OnDestroy() {
  if (currencyDataStore) currencyDataStore->OnCurrencyValueChanged.RemoveAll(this);
}

void CurrencyRequirement::CurrencyDataStore_OnCurrencyValueChanged(::Infrastructure::Currencies::CurrencyType type,
                                                                   uint64_t /*value*/, const std::string& /*place*/) {
  if (type != RequiredCurrency().type) return;
  const RequirementStatus status = GetRequirementStatus();
  if (status == currentStatus) return;
  currentStatus = status;
  onRequirementUpdated.Invoke(this, status);
}

}  // namespace Core::Requirements
