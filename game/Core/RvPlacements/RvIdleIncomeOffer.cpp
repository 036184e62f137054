/*
 * Runs a cycle of wait, offer and answer for both spawner bases. A routine waits and calls Spawn,
 * which fixes the amounts, opens the window and starts the life tween. The cycle goes on from one
 * of two ends: Enable pays and restarts the wait, or Despawn hides the window and restarts it. The
 * subclasses must call Prepare before the first RestartSpawnRoutine, since Spawn reads what
 * Prepare fetched.
 */
#include "game/Core/RvPlacements/RvIdleIncomeOffer.h"

#include <algorithm>

#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Stats/IRVIncomeMultiplierStatValue.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/RvPlacements/RvPlacementMoney.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/RvBoosts/IdleIncomeOfferUIProvider.h"
#include "game/Core/UI/RvBoosts/RvOfferBonus.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::RvPlacements {

using ::Core::UI::Providers::IdleIncomeOfferUIProvider;
using ::Infrastructure::Services::Service;

template <class Base>
void RvIdleIncomeOffer<Base>::SubscribeOnSpawnAttempt(const Engine::Object* owner, AttemptHandler handler) {
  OnSpawnAttempt.Add(std::move(handler), owner);
}

template <class Base>
void RvIdleIncomeOffer<Base>::UnsubscribeOnSpawnAttempt(const Engine::Object* owner) {
  OnSpawnAttempt.RemoveAll(owner);
}

template <class Base>
void RvIdleIncomeOffer<Base>::Prepare() {
  using ::Infrastructure::Services::GameFactory;
  progressManager = ::Core::Locations::ProgressManager::Current();
  // Without a factory or a player the stat and the level controller keep their null defaults.
  if (Service::Has<GameFactory>())
    if (auto player = Service::Get<GameFactory>()->Player()) {
      player->TryGetStats(playerRVBoostStat);
      playerLevelController = Engine::Ptr<::Core::Stars::PlayerLevelController>(player->LevelController());
    }
  // Rows with equal progress keep their listed order.
  std::stable_sort(incomeDataTable.begin(), incomeDataTable.end(),
                   [](const MoneyData& a, const MoneyData& b) { return a.starsProgress > b.starsProgress; });
}

template <class Base>
void RvIdleIncomeOffer<Base>::RestartSpawnRoutine(float delay) {
  // Keeps at most one wait pending, so an earlier one cannot bring an extra offer.
  if (spawnRoutine.valid()) this->StopCoroutine(spawnRoutine);
  spawnRoutine = this->StartCoroutine(SpawnRoutine(delay));
}

template <class Base>
Engine::Routine RvIdleIncomeOffer<Base>::SpawnRoutine(float delay) {
  co_await Engine::WaitForSeconds{delay};
  Spawn();
}

template <class Base>
void RvIdleIncomeOffer<Base>::Spawn() {
  // An offer that is out blocks another. No new wait is started here, because the end of the
  // present offer does that.
  if (isSpawned) return;
  isSpawned = true;
  // The table is used only when the remote flag is off and there are rows; otherwise the area cost
  // decides.
  const bool fromTable =
      !::Infrastructure::Services::AdsProvider::Remote().isRvIdleIncomeValueDependFromAreaCost && !incomeDataTable.empty();
  incomeAmount = fromTable ? GetCurrentIncomeAmountFromTable() : GetCurrentIncomeAmountFromAreaCost();
  CalculateMoneyAmount();
  // The answer can come after the spawner is gone, so the callback holds a checked pointer and not
  // a plain this.
  IdleIncomeOfferUIProvider::Init(incomeAmount, [self = Engine::Ptr<RvIdleIncomeOffer>(this)](bool success) {
    if (self) self->Enable(success);
  });
  IdleIncomeOfferUIProvider::Show();
  // A leftover life tween would end the new offer too early.
  lifeTween.Kill();
  lifeTween = Engine::Tweening::DOVirtual::DelayedCall(lifeTime, [self = Engine::Ptr<RvIdleIncomeOffer>(this)] {
    if (self) self->Despawn();
  });
}

template <class Base>
uint64_t RvIdleIncomeOffer<Base>::GetCurrentIncomeAmountFromTable() const {
  uint64_t amount = 0;
  if (TryMoneyFromRows(incomeDataTable, playerLevelController.get(), amount)) return amount;
  return GetCurrentIncomeAmountFromAreaCost();
}

template <class Base>
uint64_t RvIdleIncomeOffer<Base>::GetCurrentIncomeAmountFromAreaCost() const {
  return AreaCostMoney(progressManager, moneyValueMultiplier);
}

template <class Base>
void RvIdleIncomeOffer<Base>::CalculateMoneyAmount() {
  const float multiplier = ::Core::UI::RvOfferBonus::PlayerMultiplier(playerRVBoostStat);
  bonusMoneyAmount = ::Core::UI::RvOfferBonus::CalculateMoneyAmount(incomeAmount, multiplier);
  // An income of 1000 with a bonus of 500 pays 1500. The sum is fixed when the offer appears, so a
  // later change of the multiplier does not alter it.
  totalMoneyAmount = incomeAmount + bonusMoneyAmount;
}

template <class Base>
void RvIdleIncomeOffer<Base>::Enable(bool success) {
  // A closed window leaves the offer up until its life ends.
  if (!success) return;
  using ::Infrastructure::Currencies::CurrencyDataStore;
  if (Service::Has<CurrencyDataStore>())
    Service::Get<CurrencyDataStore>()->Add(::Infrastructure::Currencies::CurrencyType::BlueMoney, totalMoneyAmount,
                                           "rew_idle_income");
  // The offer has been taken; without this, Despawn would still run at the end of its life and
  // start the cooldown afresh.
  lifeTween.Kill();
  RestartSpawnRoutine(this->spawnCooldown);
  isSpawned = false;
}

template <class Base>
void RvIdleIncomeOffer<Base>::Despawn() {
  IdleIncomeOfferUIProvider::HideAll();
  RestartSpawnRoutine(this->spawnCooldown);
  isSpawned = false;
}

template <class Base>
void RvIdleIncomeOffer<Base>::OnDisable() {
  // The host's routines end with it; the handle only goes stale.
  if (spawnRoutine.valid()) this->StopCoroutine(spawnRoutine);
  // An empty handle fails the valid() test, so a later restart does not try to stop a routine that
  // has ended.
  spawnRoutine = {};
  lifeTween.Kill();
  IdleIncomeOfferUIProvider::HideAll();
  Base::OnDisable();
}

// The bodies live in this source file, so both bases the spawners use must be instantiated here
// for them to link.
template class RvIdleIncomeOffer<RvPlacementSpawnerBase>;
template class RvIdleIncomeOffer<RvPlacementSpawnerWithRulesBase>;

}  // namespace Core::RvPlacements
