/*
 * Loads the modifier asset, then repeats a cycle of waiting, showing a button and handling its
 * answer. Init only starts the load; ModifierLoaded starts the first wait. Spawn shows the button
 * and its life tween, after which either Enable applies the modifier or Despawn withdraws the
 * button, and both start the next wait.
 */
#include "game/Core/RvPlacements/RvIncomeBoostSpawner.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "game/Core/StatsSystem/Stats/Modifiers/ITimeModifier.h"
#include "game/Core/StatsSystem/Stats/StatModifier.h"
#include "game/Core/UI/RvBoosts/IncomeBoostOfferUIProvider.h"

namespace Core::RvPlacements {

using ::Core::UI::Providers::IncomeBoostOfferUIProvider;

void RvIncomeBoostSpawner::SubscribeOnSpawnAttempt(const Engine::Object* owner, AttemptHandler handler) {
  OnSpawnAttempt.Add(std::move(handler), owner);
}

void RvIncomeBoostSpawner::UnsubscribeOnSpawnAttempt(const Engine::Object* owner) { OnSpawnAttempt.RemoveAll(owner); }

void RvIncomeBoostSpawner::Init() {
  if (!incomeMultiplierModifierReference.RuntimeKeyIsValid()) {
    Engine::Log::Error("<color=red>Something went wrong.. The income boost names no modifier; no boost is offered.</color>", this);
    return;
  }
  // The load can finish after the spawner is destroyed, so the callback holds a pointer it can
  // test.
  Engine::Ptr<RvIncomeBoostSpawner> self(this);
  auto load = Engine::Assets::LoadAssetAsync<StatModifier>(incomeMultiplierModifierReference);
  load.OnCompleted([self](const auto& handle) {
    if (!self) return;
    if (handle.Status() != Engine::Assets::AsyncOperationStatus::Succeeded || !handle.Result()) {
      Engine::Log::Error("<color=red>Something went wrong.. The income boost's modifier '" +
                             self->incomeMultiplierModifierReference.RuntimeKey() + "' did not load; no boost is offered.</color>",
                         self.get());
      return;
    }
    self->ModifierLoaded(handle.Result().get());
  });
}

void RvIncomeBoostSpawner::ModifierLoaded(StatModifier* modifier) {
  incomeMultiplierModifier = Engine::Ptr<StatModifier>(modifier);
  // Null when the added modifier is not a timed one; Enable then counts its work time as zero.
  timeModifier = dynamic_cast<::Core::StatsSystem::Stats::ITimeModifier*>(modifier->modifierToAdd.get());
  RestartSpawnRoutine(startAfterTime);
}

void RvIncomeBoostSpawner::RestartSpawnRoutine(float delay) {
  // Replaces a pending wait, so two buttons cannot come from overlapping routines.
  if (spawnRoutine.valid()) StopCoroutine(spawnRoutine);
  spawnRoutine = StartCoroutine(SpawnRoutine(delay));
}

Engine::Routine RvIncomeBoostSpawner::SpawnRoutine(float delay) {
  co_await Engine::WaitForSeconds{delay};
  Spawn();
}

void RvIncomeBoostSpawner::Spawn() {
  Engine::Ptr<RvIncomeBoostSpawner> self(this);
  IncomeBoostOfferUIProvider::Init(showInUIModifyValue, [self](bool success) {
    if (self) self->Enable(success);
  });
  IncomeBoostOfferUIProvider::ShowButton();
  lifeTween.Kill();
  lifeTween = Engine::Tweening::DOVirtual::DelayedCall(lifeTime, [self] {
    if (self) self->Despawn();
  });
}

void RvIncomeBoostSpawner::Enable(bool success) {
  // An unsuccessful answer leaves the life tween running, so Despawn still withdraws the offer and
  // starts the next wait.
  if (!success || !incomeMultiplierModifier) return;
  incomeMultiplierModifier->ApplyModifier();
  // Otherwise Despawn would restart the wait with the shorter delay, without the boost's work
  // time.
  lifeTween.Kill();
  // With a startAfterTime of 60 and a boost of 120 seconds, the next button comes after 180
  // seconds.
  const float workTime = timeModifier ? static_cast<float>(timeModifier->TimeSettings().modifierWorkTimeInSeconds) : 0.0f;
  RestartSpawnRoutine(startAfterTime + workTime);
}

void RvIncomeBoostSpawner::Despawn() {
  IncomeBoostOfferUIProvider::HideAll();
  RestartSpawnRoutine(startAfterTime);
}

void RvIncomeBoostSpawner::OnDisable() {
  if (spawnRoutine.valid()) StopCoroutine(spawnRoutine);
  spawnRoutine = {};
  // Stops Despawn from starting a new wait on a disabled spawner.
  lifeTween.Kill();
  IncomeBoostOfferUIProvider::HideAll();
}

}  // namespace Core::RvPlacements
