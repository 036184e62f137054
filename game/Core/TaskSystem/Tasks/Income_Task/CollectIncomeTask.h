#pragma once
// Waits for money of one currency to reach the player's balance: a sum strictly above an amount, an
// addition equal to what lies on a pile, or simply the first addition.
#include <cstdint>
#include <string>

#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/TaskSystem/BasicTask.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Infrastructure::Currencies {
class CurrencyDataStore;
}

namespace Core::TaskSystem::Tasks {

class CollectIncomeTask : public BasicTask {
 public:
  using CurrencyType = ::Infrastructure::Currencies::CurrencyType;

  bool isNeedCollectSpecificAmount = false;
  uint64_t specificAmount = 0;
  CurrencyType currencyType = CurrencyType::None;
  bool isNeedDetectHolder = false;
  Engine::Ptr<::Core::Income::IncomeHolder> incomeHolder;
  bool isNeedDetectIsHolderEmpty = false;
  uint64_t collectedValue = 0;

  void StartTask() override;
  // The balance store outlives the location: a step destroyed while waiting lets go of it.
  void ManualOnDestroy() override { Unsubscribe(); }

 private:
  void CurrencyDataStore_OnCurrencyValueAdded(CurrencyType type, uint64_t value, const std::string& place);
  void Complete();
  void Unsubscribe();

  ::Infrastructure::Currencies::CurrencyDataStore* currencyDataStore = nullptr;
};

}  // namespace Core::TaskSystem::Tasks
