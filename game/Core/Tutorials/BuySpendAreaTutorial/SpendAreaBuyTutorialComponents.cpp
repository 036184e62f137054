/*
 * Implements the triggers, rules and getter of the buy hint on top of services looked up in Init.
 * A trigger relays an outside event into its own event, so its listeners never deal with the
 * source. Init may be repeated without Deactivate in between, and the stored subscription ids keep
 * that from linking twice.
 */
#include "game/Core/Tutorials/BuySpendAreaTutorial/SpendAreaBuyTutorialComponents.h"

#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/PathRenderer.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Tutorials::BuySpendAreaTutorial {

using ::Infrastructure::Currencies::CurrencyDataStore;
using ::Infrastructure::Currencies::CurrencyType;
using ::Infrastructure::Services::Service;

void MoneyChangeSpendAreaTutorialTrigger::Init() {
  if (!_currencyDataStore) _currencyDataStore = Service::Find<CurrencyDataStore>();
  // A nonzero id means the link to the store already exists.
  if (!_currencyDataStore || storeSubscription) return;
  storeSubscription = _currencyDataStore->OnCurrencyValueChanged.Add(
      [this](CurrencyType, uint64_t, const std::string&) { onCurrencyValueChange.Invoke(); }, this);
}

// Cuts only the link to the store; callbacks added through SubscribeToTrigger stay until they are
// removed by id.
void MoneyChangeSpendAreaTutorialTrigger::Deactivate() {
  if (_currencyDataStore && storeSubscription) _currencyDataStore->OnCurrencyValueChanged.Remove(storeSubscription);
  storeSubscription = 0;
}

void SpendAreaCompleteTutorialTrigger::Init() {
  if (completeSubscription) return;
  completeSubscription =
      ::Core::Businesses::SpendArea::OnComplete_static.Add([this](::Core::Businesses::SpendArea*) { onSpendAreaComplete.Invoke(); }, this);
}

void SpendAreaCompleteTutorialTrigger::Deactivate() {
  if (completeSubscription) ::Core::Businesses::SpendArea::OnComplete_static.Remove(completeSubscription);
  // Zero marks the link as gone, so the destructor can call this again and the next Init can
  // subscribe anew.
  completeSubscription = 0;
}

void CanBuySpendAreaTutorialRule::Init() {
  if (!_currencyDataStore) _currencyDataStore = Service::Find<CurrencyDataStore>();
}

bool CanBuySpendAreaTutorialRule::IsCanActive(::Core::Businesses::SpendArea* targetSpendArea) {
  // Without a store nothing can be shown to be affordable, so the rule refuses.
  if (!_currencyDataStore || !targetSpendArea) return false;
  return _currencyDataStore->HasValue(CurrencyType::BlueMoney, targetSpendArea->RemainValue());
}

void IsPathShowedSpendAreaTutorialRule::Init() {
  if (!_pathRenderer) _pathRenderer = Service::Find<::Infrastructure::Services::PathRenderer>();
}

bool IsPathShowedSpendAreaTutorialRule::IsCanActive(::Core::Businesses::SpendArea*) {
  // A missing renderer counts as no line on screen, so this rule then passes.
  return !_pathRenderer || !_pathRenderer->IsPathShowing();
}

namespace SpendAreaGetters {

// Looked up on each Init, because Deactivate drops the pointer.
void SpendSpendAreaTutorialGetter::Init() { _progressManager = Service::Find<::Core::Locations::ProgressManager>(); }

::Core::Businesses::SpendArea* SpendSpendAreaTutorialGetter::GetTargetSpendArea() {
  if (!_progressManager) return nullptr;
  ::Core::Businesses::SpendArea* cheapest = nullptr;
  for (const auto& area : _progressManager->GetNextAreas()) {
    // A paid area whose last bill is still on its way is no place to lead the player to.
    if (!area || area->IsComplete()) continue;
    // Strictly cheaper only: among equal costs the first in the list stays.
    if (!cheapest || area->RemainValue() < cheapest->RemainValue()) cheapest = area.get();
  }
  // Visibility is tested only after the choice: with 50 left on a hidden area and 80 on a shown
  // one, the result is null.
  return cheapest && cheapest->IsShowed() ? cheapest : nullptr;
}

}  // namespace SpendAreaGetters

}  // namespace Core::Tutorials::BuySpendAreaTutorial
