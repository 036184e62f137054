#pragma once
// Waits until a balance reaches an amount: at start, or after any change of any currency.
#include <cstdint>
#include <string>

#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Infrastructure::Currencies {
class CurrencyDataStore;
}

namespace Core::TaskSystem::Tasks {

class WaitMoneyReachedTask : public BasicTask {
 public:
  using CurrencyType = ::Infrastructure::Currencies::CurrencyType;

  CurrencyType currencyType = CurrencyType::BlueMoney;
  uint64_t currencyValue = 0;
  Engine::Ptr<::Infrastructure::Currencies::CurrencyDataStore> currencyDataStore;

  void OnValidate() override {}
  void StartTask() override;
  void CompleteTask() override { Unsubscribe(); }
  void ManualOnDestroy() override;

 private:
  bool IsReached() const;
  void CurrencyDataStore_OnCurrencyValueChanged(CurrencyType type, uint64_t value, const std::string& place);
  void Unsubscribe();
};

}  // namespace Core::TaskSystem::Tasks
