/*
 * Asks for a spot at a steady beat and puts a speed boost on it. Each pass of the routine raises
 * an attempt unless a boost is out or the hero is riding; the reply leads through TrySpawn to
 * Spawn, and the boost's OnDespawn clears isSpawned so that a later pass may try again.
 */
#include "game/Core/RvPlacements/RvSpeedBoostSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/RvPlacements/RvPlacementHolder.h"
#include "game/Core/RvPlacements/RvSpeedBoost.h"
#include "game/Core/UI/RvBoosts/SpeedBoostOfferUIProvider.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

using Runner = ::Core::Infrastructure::CoroutineRunner;

void RvSpeedBoostSpawner::SubscribeOnSpawnAttempt(const Engine::Object* owner, AttemptHandler handler) {
  OnSpawnAttempt.Add(std::move(handler), owner);
}

void RvSpeedBoostSpawner::UnsubscribeOnSpawnAttempt(const Engine::Object* owner) { OnSpawnAttempt.RemoveAll(owner); }

void RvSpeedBoostSpawner::Init() {
  RvPlacementSpawnerBase::Init();
  // A repeated Init replaces the running loop; two loops would double the attempts.
  if (spawnRoutine.valid()) Runner::StopRoutine(spawnRoutine);
  spawnRoutine = Runner::StartRoutine(SpawnRoutine(Engine::Ptr<RvSpeedBoostSpawner>(this)));
  using ::Infrastructure::Services::GameFactory;
  using ::Infrastructure::Services::Service;
  if (Service::Has<GameFactory>()) hero = Service::Get<GameFactory>()->Player();
}

// Static and holding a checked pointer, because the spawner may be destroyed during a wait. With a
// start of 10 and a cooldown of 30, the passes come at about 10, 40 and 70 seconds. The beat goes
// on while a boost is out, so one that leaves at 50 is followed by an attempt at 70. A missing
// hero counts as not riding.
Engine::Routine RvSpeedBoostSpawner::SpawnRoutine(Engine::Ptr<RvSpeedBoostSpawner> self) {
  co_await Engine::WaitForSeconds{self->startAfterTime};
  while (self) {
    if (!self->isSpawned && !(self->hero && self->hero->IsOnVehicle())) self->RaiseAttempt();
    // The attempt runs handlers from outside, so the spawner is checked again before its cooldown
    // is read.
    if (!self) co_return;
    co_await Engine::WaitForSeconds{self->spawnCooldown};
  }
}

void RvSpeedBoostSpawner::RaiseAttempt() {
  if (OnSpawnAttempt.Empty()) return;
  OnSpawnAttempt.Invoke([this](bool granted, RvPlacementHolder* holder) { TrySpawn(granted, holder); });
}

void RvSpeedBoostSpawner::TrySpawnTest() { RaiseAttempt(); }

void RvSpeedBoostSpawner::TrySpawn(bool granted, RvPlacementHolder* holder) {
  if (granted && holder) Spawn(holder);
}

void RvSpeedBoostSpawner::Spawn(RvPlacementHolder* holder) {
  Engine::Transform* at = holder->transform();
  auto placement = Engine::Pool::Spawn<RvPlacement>(rvPlacementTemplate, at->position(), at->rotation(), at);
  // Leaving before the holder's Init keeps the spot empty when the pool gives no placement.
  if (!placement) return;
  holder->Init(placement.get());
  placement->Init(speedMultiplier);
  placement->OnDespawn.Add(this, &RvSpeedBoostSpawner::SpeedBoost_OnDespawn);
  isSpawned = true;
}

// Takes the offer window down with the pick-up, whether its life ran out or its reward was paid.
void RvSpeedBoostSpawner::SpeedBoost_OnDespawn(RvPlacement* placement) {
  ::Core::UI::Providers::SpeedBoostOfferUIProvider::Hide();
  if (placement) placement->OnDespawn.Remove(this, &RvSpeedBoostSpawner::SpeedBoost_OnDespawn);
  isSpawned = false;
}

void RvSpeedBoostSpawner::OnDisable() {
  if (spawnRoutine.valid()) Runner::StopRoutine(spawnRoutine);
}
