#pragma once
// The label that tells the player what a rewarded-video money reward brought in and how much of it
// the rewarded multiplier added. Subscribes for the whole run at its manual start.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/Infrastructure/Currency/CurrencyType.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class MoneyCounterUI_Rv;
}
namespace Core::Characters {
class IRVIncomeMultiplierStatValue;
}

namespace Core::UI::Providers {

class MoneyCounterRVUIProvider : public Engine::DataAsset,
                                 public ::Infrastructure::IManualAwakeOwner,
                                 public ::Infrastructure::IManualStartOwner {
 public:
  static constexpr const char* kIdleIncomePlace = "rew_idle_income";
  static constexpr const char* kMoneyBoostPlace = "rew_money_boost";

  static inline MoneyCounterRVUIProvider* Instance = nullptr;

  std::vector<::Infrastructure::Currencies::CurrencyType> includedCurrencyTypes;
  float hideDelay = 1.5f;
  Engine::Template moneyCounterUI_RvPrefab;
  int generalOrder = 0;

  Engine::Ptr<::Core::UI::MoneyCounterUI_Rv> spawnedMoneyCounterUI_Rv;
  ::Core::Characters::IRVIncomeMultiplierStatValue* playerRVBoostStat = nullptr;
  uint64_t currencyValue = 0;
  uint64_t bonusCurrencyValue = 0;
  Engine::Tweening::Tween delayedHideTween;

  ~MoneyCounterRVUIProvider() override;
  void ManualAwake() override { Instance = this; }
  void ManualStart() override;

  void CreateUI();
  void DespawnUI();
  void HideAfterDelay();
  // What the multiplier added to `currencyValue`, display-rounded; 0 when it would be below 0.
  static uint64_t CalculateBonusValue(uint64_t currencyValue, float multiplier);
  // The reward before the multiplier, in single precision.
  static uint64_t ValueWithoutModifier(uint64_t amount, float multiplier);

 private:
  void CurrencyDataStore_OnCurrencyValueAdded(::Infrastructure::Currencies::CurrencyType type, uint64_t amount,
                                              const std::string& place);
};

}  // namespace Core::UI::Providers
