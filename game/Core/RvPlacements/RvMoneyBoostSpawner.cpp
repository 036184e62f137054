/*
 * Asks its listeners for a holder at each attempt and, when one is granted, puts a pooled
 * placement there. The routine on the shared runner calls RaiseAttempt, whose reply leads through
 * TrySpawn to Spawn. Spawn picks the amount from the table or the area cost, initialises the
 * placement with it and hands it to the holder. The routine never waits for a placement to be
 * collected.
 */
#include "game/Core/RvPlacements/RvMoneyBoostSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/RvPlacements/RvPlacement.h"
#include "game/Core/RvPlacements/RvPlacementHolder.h"
#include "game/Core/RvPlacements/RvPlacementMoney.h"
#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

using Runner = ::Core::Infrastructure::CoroutineRunner;

void RvMoneyBoostSpawner::SubscribeOnSpawnAttempt(const Engine::Object* owner, AttemptHandler handler) {
  OnSpawnAttempt.Add(std::move(handler), owner);
}

void RvMoneyBoostSpawner::UnsubscribeOnSpawnAttempt(const Engine::Object* owner) { OnSpawnAttempt.RemoveAll(owner); }

void RvMoneyBoostSpawner::Init() {
  RvPlacementSpawnerBase::Init();
  using ::Infrastructure::Services::GameFactory;
  using ::Infrastructure::Services::Service;
  if (Service::Has<GameFactory>())
    if (auto player = Service::Get<GameFactory>()->Player()) levelController = Engine::Ptr<::Core::Stars::PlayerLevelController>(player->LevelController());
  progressManager = ::Core::Locations::ProgressManager::Current();
  // Puts the highest progress first and keeps the listed order of equal rows.
  std::stable_sort(moneyDataTable.begin(), moneyDataTable.end(),
                   [](const MoneyData& a, const MoneyData& b) { return a.starsProgress > b.starsProgress; });
  // On the shared host: it runs on while the spawner is disabled, until the spawner is destroyed.
  if (spawnRoutine.valid()) Runner::StopRoutine(spawnRoutine);
  // Any earlier routine was stopped just before, so a second Init does not double the rate of
  // attempts.
  spawnRoutine = Runner::StartRoutine(SpawnRoutine(Engine::Ptr<RvMoneyBoostSpawner>(this), startAfterTime));
}

// Static, with a checked pointer in place of this, because the runner hosting the coroutine can
// outlive the spawner.
Engine::Routine RvMoneyBoostSpawner::SpawnRoutine(Engine::Ptr<RvMoneyBoostSpawner> self, float delay) {
  co_await Engine::WaitForSeconds{delay};
  while (self) {
    self->RaiseAttempt();
    // A listener may destroy the spawner during the attempt, and the cooldown below is read
    // through self.
    if (!self) co_return;
    // With a startAfterTime of 10 and a cooldown of 30, attempts come at about 10, 40 and 70
    // seconds.
    co_await Engine::WaitForSeconds{self->spawnCooldown};
  }
}

void RvMoneyBoostSpawner::RaiseAttempt() {
  if (OnSpawnAttempt.Empty()) return;
  // A listener grants the attempt by calling the reply with true and a holder. The reference it
  // receives is valid only until Invoke returns.
  OnSpawnAttempt.Invoke([this](bool granted, RvPlacementHolder* holder) { TrySpawn(granted, holder); });
}

void RvMoneyBoostSpawner::TrySpawnTest() { RaiseAttempt(); }

void RvMoneyBoostSpawner::TrySpawn(bool granted, RvPlacementHolder* holder) {
  // A refusal, or a grant without a holder, drops this attempt; the routine simply tries again
  // after the cooldown.
  if (granted && holder) Spawn(holder);
}

void RvMoneyBoostSpawner::Spawn(RvPlacementHolder* holder) {
  Engine::Transform* at = holder->transform();
  auto placement = Engine::Pool::Spawn<RvPlacement>(rvPlacementTemplate, at->position(), at->rotation(), at);
  // If the pool gives nothing, the holder is left untouched.
  if (!placement) return;
  // An empty table falls back to the area cost even when the remote flag allows the table.
  const bool fromTable = !::Infrastructure::Services::AdsProvider::Remote().isRvMoneyBoostValueDependFromAreaCost &&
                         !moneyDataTable.empty();
  const uint64_t amount = fromTable ? GetCurrentMoneyAmountFromTable() : GetCurrentMoneyAmountFromAreaCost();
  // Comes before the holder's Init, so the holder receives a placement that already has its
  // amount.
  placement->Init(static_cast<float>(amount));
  holder->Init(placement.get());
}

// A player below every row gets the area-cost value, as with an empty table.
uint64_t RvMoneyBoostSpawner::GetCurrentMoneyAmountFromTable() const {
  uint64_t amount = 0;
  if (::Core::RvPlacements::TryMoneyFromRows(moneyDataTable, levelController.get(), amount)) return amount;
  return GetCurrentMoneyAmountFromAreaCost();
}

uint64_t RvMoneyBoostSpawner::GetCurrentMoneyAmountFromAreaCost() const {
  return ::Core::RvPlacements::AreaCostMoney(progressManager, moneyValueMultiplier);
}

void RvMoneyBoostSpawner::OnDestroy() {
  // The shared runner does not end this routine with the spawner, so it is stopped by hand.
  if (spawnRoutine.valid()) Runner::StopRoutine(spawnRoutine);
}
