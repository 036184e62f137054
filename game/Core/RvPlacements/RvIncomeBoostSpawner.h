#pragma once
// A HUD button for a timed multiplier of the player's income. The next button comes
// `startAfterTime` after the boost has run out, or after an unanswered one's life; nothing is
// offered before the modifier asset has loaded, and a failed load leaves the spawner idle.
#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/RvPlacements/RvPlacementSpawnerBase.h"

namespace Core::StatsSystem::Stats {
class ITimeModifier;
class StatModifier;
}  // namespace Core::StatsSystem::Stats

namespace Core::RvPlacements {

class RvIncomeBoostSpawner : public RvPlacementSpawnerBase {
 public:
  using StatModifier = ::Core::StatsSystem::Stats::StatModifier;

  // Declared for the controller; never raised.
  Engine::Event<const Reply&> OnSpawnAttempt;
  Engine::Assets::AssetReferenceT<StatModifier> incomeMultiplierModifierReference;
  float showInUIModifyValue = 2.0f;
  float lifeTime = 60.0f;
  Engine::Ptr<StatModifier> incomeMultiplierModifier;
  ::Core::StatsSystem::Stats::ITimeModifier* timeModifier = nullptr;
  Engine::RoutineHandle spawnRoutine;
  Engine::Tweening::Tween lifeTween;

  void SubscribeOnSpawnAttempt(const Engine::Object* owner, AttemptHandler handler) override;
  void UnsubscribeOnSpawnAttempt(const Engine::Object* owner) override;
  void Init() override;

  void Spawn();
  void Enable(bool success);
  void Despawn();

 protected:
  void OnDisable() override;

 private:
  void ModifierLoaded(StatModifier* modifier);
  void RestartSpawnRoutine(float delay);
  Engine::Routine SpawnRoutine(float delay);
};

}  // namespace Core::RvPlacements
