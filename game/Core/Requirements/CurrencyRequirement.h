#pragma once
// Met while the balance of `requiredCurrency`'s type is at least its amount; watched while its
// button is enabled.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/Core/Requirements/UpdatableRequirement.h"
#include "game/Infrastructure/Currency/Currency.h"

namespace Infrastructure::Currencies {
class CurrencyDataStore;
}

namespace Core::Requirements {

class CurrencyRequirement : public UpdatableRequirement {
 public:
  ::Infrastructure::Currencies::Currency requiredCurrency;
  RequirementStatus currentStatus = RequirementStatus::Failed;
  // Fetched on first use.
  Engine::Ptr<::Infrastructure::Currencies::CurrencyDataStore> currencyDataStore;

  // Never raised: a currency requirement reports through OnRequirementUpdated.
  Engine::Event<RequirementBase*>& OnRequirementMet() override { return onRequirementMet; }
  Engine::Event<UpdatableRequirement*, RequirementStatus>& OnRequirementUpdated() override {
    return onRequirementUpdated;
  }
  // Brings currentStatus up to date.
  bool IsRequirementMet() override;
  void StartUpdateRequirement() override;
  void StopUpdateRequirement() override;
  // From the check, without storing it.
  RequirementStatus GetRequirementStatus() override;

 protected:
  void OnDestroy() override;
  // The price checked at this moment.
  virtual ::Infrastructure::Currencies::Currency RequiredCurrency() const { return requiredCurrency; }
  bool Check();

 private:
  void CurrencyDataStore_OnCurrencyValueChanged(::Infrastructure::Currencies::CurrencyType type, uint64_t value,
                                                const std::string& place);
  ::Infrastructure::Currencies::CurrencyDataStore* Store();

  Engine::Event<RequirementBase*> onRequirementMet;
  Engine::Event<UpdatableRequirement*, RequirementStatus> onRequirementUpdated;
};

}  // namespace Core::Requirements
