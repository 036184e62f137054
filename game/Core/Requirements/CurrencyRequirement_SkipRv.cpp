#include "game/Core/Requirements/CurrencyRequirement_SkipRv.h"

#include "game/Infrastructure/Services/AdsProvider.h"

namespace Core::Requirements {

::Infrastructure::Currencies::Currency CurrencyRequirement_SkipRv::RequiredCurrency() const {
  return ::Infrastructure::Services::AdsProvider::SkipAdCurrency;
}

void CurrencyRequirement_SkipRv::StartUpdateRequirement() {
  requiredCurrency = RequiredCurrency();
  CurrencyRequirement::StartUpdateRequirement();
}

}  // namespace Core::Requirements
