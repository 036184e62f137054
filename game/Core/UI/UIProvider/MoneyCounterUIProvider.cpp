/*
 * Adds up what the hero picks up and shows the sum once the pickups pause. ManualStart waits for
 * the factory to report a hero, and that handler then subscribes to the hero's pickups. Each
 * accepted pickup raises currentValue and restarts the show delay. When the delay runs out,
 * ShowAfterDelay makes the label if needed, fills it, clears the sum and shows it.
 */
#include "game/Core/UI/UIProvider/MoneyCounterUIProvider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Stats/IGlobalIncomeMultiplierStatValue.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/UI/MoneyCounter/MoneyCounterSteps.h"
#include "game/Core/UI/MoneyCounter/MoneyCounterUI.h"
#include "game/Core/UI/RvBoosts/RvOfferBonus.h"
#include "game/Core/UI/UIProvider/ProviderSpawning.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::Providers {

namespace Tw = Engine::Tweening;
using ::Core::UI::MoneyCounterUI;
using ::Infrastructure::Services::GameFactory;
using ::Infrastructure::Services::Service;

MoneyCounterUIProvider::~MoneyCounterUIProvider() {
  // Both timers lead back to this provider, so neither may outlive it.
  delayedShowTween.Kill();
  delayedHideTween.Kill();
  if (Instance == this) Instance = nullptr;
}

// Takes the multiplier back out of a total: 250 at 1.25 gives 200. The multiplier must not be 0;
// Multiplier supplies 1 when there is no stat.
uint64_t MoneyCounterUIProvider::ValueWithoutModifier(uint64_t total, float multiplier) {
  return ::Core::UI::RvOfferBonus::ToAmount(static_cast<float>(total) / multiplier);
}

void MoneyCounterUIProvider::ManualStart() {
  gameFactory = Service::Find<GameFactory>();
  if (!gameFactory) {
    Engine::Log::Warning("MoneyCounterUIProvider: no GameFactory; pickups show no label.", this);
    return;
  }
  gameFactory->OnPlayerCreated.Add(this, &MoneyCounterUIProvider::GameFactory_OnPlayerCreated);
}

void MoneyCounterUIProvider::GameFactory_OnPlayerCreated(Engine::Ptr<::Core::Characters::Player::Hero> hero) {
  // Listens for one report only. The subscription is removed before the null check, so later
  // heroes are not followed.
  if (gameFactory) gameFactory->OnPlayerCreated.Remove(this, &MoneyCounterUIProvider::GameFactory_OnPlayerCreated);
  owner = hero;
  if (!owner) return;
  // If the hero offers no such stat and the pointer stays null, the label is filled with a
  // multiplier of 1 that counts as not raised.
  owner->TryGetStats(globalIncomeMultiplierStatValue);
  owner->OnResourceCollected.Add(this, &MoneyCounterUIProvider::Owner_OnResourceCollected);
}

void MoneyCounterUIProvider::Owner_OnResourceCollected(::Core::Characters::ICanResourceCollect*, ::Core::Income::ResourceItem*,
                                                       ::Infrastructure::Currencies::CurrencyType type, uint64_t value,
                                                       std::string) {
  if (std::find(includedCurrencyTypes.begin(), includedCurrencyTypes.end(), type) == includedCurrencyTypes.end()) return;
  // Accepted currencies all go into this one sum, whatever their type. With the default delay of
  // one second, pickups of 10, 20 and 5 at 0, 0.4 and 1.1 seconds each restart the wait, and a
  // single label for 35 is due at 2.1 seconds.
  currentValue += value;
  delayedShowTween.Kill();
  // The delayed call carries a handle rather than a bare this, and tests it before use.
  Engine::Ptr<MoneyCounterUIProvider> self(this);
  delayedShowTween = Tw::DOVirtual::DelayedCall(
      showDelay,
      [self] {
        if (self) self->ShowAfterDelay();
      },
      true);
}

float MoneyCounterUIProvider::Multiplier() const {
  return globalIncomeMultiplierStatValue ? globalIncomeMultiplierStatValue->GlobalIncomeMultiplier() : 1.0f;
}

// Asks whether the stat has left its default, not whether the multiplier is above 1.
bool MoneyCounterUIProvider::IsMultiplierRaised() const {
  auto* stat = globalIncomeMultiplierStatValue ? globalIncomeMultiplierStatValue->GlobalIncomeMultiplierStat() : nullptr;
  return stat && !stat->IsDefaultValue();
}

void MoneyCounterUIProvider::CreateUI() {
  if (spawnedMoneyCounterUI) return;
  spawnedMoneyCounterUI = SpawnWindow<MoneyCounterUI>(moneyCounterUIPrefab, generalOrder);
  if (!spawnedMoneyCounterUI) Engine::Log::Error("MoneyCounterUIProvider has no label template; no label is shown.", this);
}

void MoneyCounterUIProvider::DespawnUI() { Despawn(spawnedMoneyCounterUI); }

// The order matters. Init reads the sum, so it must run before the reset, and the reset comes
// before Show so that the next pickup starts a new burst from 0. The sum is cleared even when no
// label could be made, so it does not leak into the next burst.
void MoneyCounterUIProvider::ShowAfterDelay() {
  CreateUI();
  Init();
  currentValue = 0;
  Show();
}

void MoneyCounterUIProvider::Init() {
  if (!spawnedMoneyCounterUI) return;
  const float multiplier = Multiplier();
  // The label gets the total with and without the multiplier: a burst of 250 at 1.25 arrives as
  // 250, 200 and 1.25.
  spawnedMoneyCounterUI->Init(currentValue, ValueWithoutModifier(currentValue, multiplier), multiplier, IsMultiplierRaised());
}

void MoneyCounterUIProvider::Show() {
  ::Core::UI::MoneyCounterSteps::ShowLabel(*this, &MoneyCounterUIProvider::spawnedMoneyCounterUI, &MoneyCounterUI::AnimateMultiplier);
}

void MoneyCounterUIProvider::HideAfterDelay() {
  // Only the latest countdown may hide the label, so the previous one is stopped first.
  delayedHideTween.Kill();
  delayedHideTween =
      ::Core::UI::MoneyCounterSteps::HideAfterDelay(*this, &MoneyCounterUIProvider::spawnedMoneyCounterUI, hideDelay);
}

}  // namespace Core::UI::Providers
