/*
 * Declares a button that judges for itself whether an upgrade can be paid, but spends nothing: it
 * only raises OnClicked and waits for its owner to call Redraw with the new row.
 */
#pragma once
// A row's upgrade button: the current level and the cost in money; enabled while the player can
// pay it, and in its top-level look once the last row is reached.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Income/BusinessIncomeTable.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Infrastructure::Currencies {
class CurrencyDataStore;
}

namespace Core::UI::BusinessIncome {

class BusinessIncomeUpgradeButton : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Button> button;
  Engine::Ptr<Engine::UI::Text> nextUpgradeLevelText;
  Engine::Ptr<Engine::UI::Text> upgradeCostText;
  Engine::Ptr<Engine::Transform> star;
  Engine::Ptr<Engine::Transform> starMaxUpgrade;
  // Objects switched on or off as groups: the first two swap with affordability as well as with
  // the lock, the last two change once at the top level.
  std::vector<Engine::Ptr<Engine::GameObject>> enableOnLock, enableOnUnlock, enableOnMaxUpgrade, disableOnMaxUpgrade;
  // Raised only when the row is unlocked, below the top level and the balance covers the cost.
  Engine::Event<BusinessIncomeUpgradeButton*> OnClicked;

  void Initialize(const ::Core::Income::BusinessIncomeUpgradeData& row, int topLevel, bool unlocked);
  void Redraw(const ::Core::Income::BusinessIncomeUpgradeData& row, int topLevel);
  // Sets the flag alone; the look and the balance subscription are not touched.
  void SetUnlocked(bool unlocked) { isUnlocked = unlocked; }
  bool IsEnabled() const { return isEnabled; }
  bool IsMaxUpgrade() const { return isMax_; }
  uint64_t UpgradeCost() const { return upgradeCostValue; }

 protected:
  void OnDestroy() override;

 private:
  void SetEnabled(bool enabled);
  void SetMaxUpgrade();
  void Unsubscribe();
  void Button_OnClick();
  void CurrencyDataStore_OnCurrencyValueChanged(::Infrastructure::Currencies::CurrencyType type, uint64_t value);
  bool CanPay() const;

  // Cost of the row drawn last, which balance changes are compared with.
  uint64_t upgradeCostValue = 0;
  bool isEnabled = false;
  bool isUnlocked = false;
  // Once set, presses and balance changes are ignored.
  bool isMax_ = false;
  ::Infrastructure::Currencies::CurrencyDataStore* currencyDataStore = nullptr;
  Engine::SubscriptionId click_ = 0, currency_ = 0;
  Engine::Tweening::Tween starMove_, starScale_;
};

}  // namespace Core::UI::BusinessIncome
