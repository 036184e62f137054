/*
 * Shows the cost of the next upgrade and switches between an affordable, an unaffordable and a
 * top-level look. Initialize subscribes to presses and balance changes, then Redraw takes the cost
 * from the given row. From then on each balance change is compared with that cost. At the top
 * level both subscriptions are dropped.
 */
#include "game/Core/UI/BusinessIncome/BusinessIncomeUpgradeButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::BusinessIncome {

using ::Infrastructure::Currencies::CurrencyType;

void BusinessIncomeUpgradeButton::Initialize(const ::Core::Income::BusinessIncomeUpgradeData& row, int topLevel, bool unlocked) {
  using ::Infrastructure::Services::Service;
  currencyDataStore = Service::Find<::Infrastructure::Currencies::CurrencyDataStore>();
  isUnlocked = unlocked;
  // A nonzero id means the listener is already there, so a repeated Initialize does not make one
  // press count twice.
  if (button && !click_) click_ = button->onClick.AddListener([this] { Button_OnClick(); }, this);
  // A locked row does not follow the balance, which keeps the handler below from enabling it.
  if (isUnlocked && currencyDataStore && !currency_)
    currency_ = currencyDataStore->OnCurrencyValueChanged.Add(
        [this](CurrencyType type, uint64_t value, const std::string&) { CurrencyDataStore_OnCurrencyValueChanged(type, value); }, this);
  Redraw(row, topLevel);
}

bool BusinessIncomeUpgradeButton::CanPay() const {
  return currencyDataStore && currencyDataStore->HasValue(CurrencyType::BlueMoney, upgradeCostValue);
}

void BusinessIncomeUpgradeButton::Redraw(const ::Core::Income::BusinessIncomeUpgradeData& row, int topLevel) {
  if (nextUpgradeLevelText) nextUpgradeLevelText->SetText(std::to_string(row.level));
  if (upgradeCostText) upgradeCostText->SetText(::SimpleTypeExtentions::FormatToBigNumber(row.upgradeCost));
  upgradeCostValue = row.upgradeCost;
  // With a topLevel of 10, a row of level 9 can still be upgraded and one of level 10 takes the
  // top-level look.
  if (row.level >= topLevel) {
    SetMaxUpgrade();
    return;
  }
  SetEnabled(isUnlocked && CanPay());
}

void BusinessIncomeUpgradeButton::SetEnabled(bool enabled) {
  isEnabled = enabled;
  for (auto& o : enableOnLock)
    if (o) o->SetActive(!enabled);
  for (auto& o : enableOnUnlock)
    if (o) o->SetActive(enabled);
  if (button) button->SetInteractable(enabled);
}

void BusinessIncomeUpgradeButton::SetMaxUpgrade() {
  isMax_ = true;
  isEnabled = false;
  Unsubscribe();
  for (auto& o : enableOnMaxUpgrade)
    if (o) o->SetActive(true);
  for (auto& o : disableOnMaxUpgrade)
    if (o) o->SetActive(false);
  if (star && starMaxUpgrade) {
    starScale_ = Engine::Tweening::DOScale(*star, starMaxUpgrade->localScale(), 0.3f).SetEase(Engine::Tweening::Ease::OutBack);
    starMove_ = Engine::Tweening::DOLocalMove(*star, starMaxUpgrade->localPosition(), 0.3f).SetEase(Engine::Tweening::Ease::OutBack);
  }
}

void BusinessIncomeUpgradeButton::Button_OnClick() {
  // The balance is asked for again at the press instead of relying on isEnabled.
  if (isMax_ || !isUnlocked || !CanPay()) return;
  OnClicked.Invoke(this);
}

void BusinessIncomeUpgradeButton::CurrencyDataStore_OnCurrencyValueChanged(CurrencyType type, uint64_t value) {
  if (type != CurrencyType::BlueMoney || isMax_) return;
  // With a cost of 500, a balance of 500 enables the button and 499 disables it; the look is
  // touched only when that answer changes.
  const bool affordable = value >= upgradeCostValue;
  if (affordable && !isEnabled) SetEnabled(true);
  else if (!affordable && isEnabled) SetEnabled(false);
}

void BusinessIncomeUpgradeButton::Unsubscribe() {
  if (button) button->onClick.RemoveListener(click_);
  using ::Infrastructure::Services::Service;
  // The kept pointer is used only while the same store is still the registered service, since the
  // store may go before this button does.
  if (currencyDataStore && Service::Has<::Infrastructure::Currencies::CurrencyDataStore>() &&
      Service::Get<::Infrastructure::Currencies::CurrencyDataStore>() == currencyDataStore)
    currencyDataStore->OnCurrencyValueChanged.Remove(currency_);
  // Zeroed ids let a later Initialize subscribe again.
  click_ = currency_ = 0;
}

void BusinessIncomeUpgradeButton::OnDestroy() {
  Unsubscribe();
  starMove_.Kill(false);
  starScale_.Kill(false);
}

}  // namespace Core::UI::BusinessIncome
