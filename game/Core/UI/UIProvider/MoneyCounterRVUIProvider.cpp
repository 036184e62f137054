/*
 * Splits a rewarded money payment into its base and the part the multiplier added, and shows both
 * on a label. ManualStart subscribes to the currency store, and from then on the handler does the
 * work. It drops payments of other currencies or places, makes sure a label exists, derives the
 * two amounts and hands the label to the shared MoneyCounterSteps. The multiplier stat is read
 * afresh for each payment, so a change between two rewards is picked up.
 */
#include "game/Core/UI/UIProvider/MoneyCounterRVUIProvider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Core/Characters/Stats/IRVIncomeMultiplierStatValue.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/UI/MoneyCounter/MoneyCounterSteps.h"
#include "game/Core/UI/MoneyCounter/MoneyCounterUI_Rv.h"
#include "game/Core/UI/RvBoosts/RvOfferBonus.h"
#include "game/Core/UI/UIProvider/ProviderSpawning.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::Providers {

using ::Core::UI::MoneyCounterUI_Rv;
using ::Infrastructure::Currencies::CurrencyDataStore;
using ::Infrastructure::Services::Service;

MoneyCounterRVUIProvider::~MoneyCounterRVUIProvider() {
  // The pending hide was set up with a reference to this provider, so it is stopped before the
  // provider goes.
  delayedHideTween.Kill();
  // Another asset may have taken over Instance since, and its pointer must stay.
  if (Instance == this) Instance = nullptr;
}

// Undoes the multiplication: a payment of 300 at a multiplier of 1.5 gives 200. A float holds
// whole numbers exactly only up to 16,777,216, so larger payments can come back slightly off. The
// multiplier must not be 0.
uint64_t MoneyCounterRVUIProvider::ValueWithoutModifier(uint64_t amount, float multiplier) {
  return ::Core::UI::RvOfferBonus::ToAmount(static_cast<float>(amount) / multiplier);
}

uint64_t MoneyCounterRVUIProvider::CalculateBonusValue(uint64_t value, float multiplier) {
  return ::Core::UI::RvOfferBonus::CalculateMoneyAmount(value, multiplier);
}

void MoneyCounterRVUIProvider::ManualStart() {
  auto* store = Service::Find<CurrencyDataStore>();
  if (!store) {
    Engine::Log::Warning("MoneyCounterRVUIProvider: no CurrencyDataStore; rewards show no label.", this);
    return;
  }
  store->OnCurrencyValueAdded.Add(this, &MoneyCounterRVUIProvider::CurrencyDataStore_OnCurrencyValueAdded);
}

// Does nothing while a label is live, so callers may call it before each use. With no template the
// pointer stays null, which callers have to check.
void MoneyCounterRVUIProvider::CreateUI() {
  if (spawnedMoneyCounterUI_Rv) return;
  spawnedMoneyCounterUI_Rv = SpawnWindow<MoneyCounterUI_Rv>(moneyCounterUI_RvPrefab, generalOrder);
  if (!spawnedMoneyCounterUI_Rv) Engine::Log::Error("MoneyCounterRVUIProvider has no label template; no label is shown.", this);
}

void MoneyCounterRVUIProvider::DespawnUI() { Despawn(spawnedMoneyCounterUI_Rv); }

void MoneyCounterRVUIProvider::CurrencyDataStore_OnCurrencyValueAdded(::Infrastructure::Currencies::CurrencyType type,
                                                                      uint64_t amount, const std::string& place) {
  // The list is a whitelist, so an empty one lets no currency through.
  if (std::find(includedCurrencyTypes.begin(), includedCurrencyTypes.end(), type) == includedCurrencyTypes.end()) return;
  // The place must match one of the two names exactly. Other income leaves here, before a label is
  // made for it.
  if (place != kIdleIncomePlace && place != kMoneyBoostPlace) return;
  CreateUI();
  Engine::Ptr<MoneyCounterUI_Rv> label = spawnedMoneyCounterUI_Rv;
  if (!label) return;
  const float multiplier = ::Core::UI::RvOfferBonus::PlayerMultiplier(playerRVBoostStat);
  // The base comes first because the bonus is computed from it, not from the paid amount. For 300
  // paid at 1.5, the base is 200 and the bonus is worked out from 200 and 1.5, about 100 before
  // display rounding.
  currencyValue = ValueWithoutModifier(amount, multiplier);
  bonusCurrencyValue = CalculateBonusValue(currencyValue, multiplier);
  auto* stat = playerRVBoostStat ? playerRVBoostStat->RVIncomeMultiplierStat() : nullptr;
  // Without a stat the last argument is false, the same as for a stat still at its default.
  label->Init(currencyValue, bonusCurrencyValue, stat && !stat->IsDefaultValue());

  ::Core::UI::MoneyCounterSteps::ShowLabel(*this, &MoneyCounterRVUIProvider::spawnedMoneyCounterUI_Rv,
                                           &MoneyCounterUI_Rv::AnimateBonusText);
}

void MoneyCounterRVUIProvider::HideAfterDelay() {
  // Stops an earlier countdown, so that it cannot hide a label that has just been given a new
  // delay.
  delayedHideTween.Kill();
  delayedHideTween =
      ::Core::UI::MoneyCounterSteps::HideAfterDelay(*this, &MoneyCounterRVUIProvider::spawnedMoneyCounterUI_Rv, hideDelay);
}

}  // namespace Core::UI::Providers
