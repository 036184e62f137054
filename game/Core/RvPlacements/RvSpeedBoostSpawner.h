#pragma once
// Places one speed boost at a time, at a fixed cadence, while the player is not on a vehicle.
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "game/Core/RvPlacements/RvPlacementSpawnerBase.h"

class RvPlacement;

namespace Core::Characters::Player {
class Hero;
}

class RvSpeedBoostSpawner : public ::Core::RvPlacements::RvPlacementSpawnerBase {
 public:
  Engine::Event<const Reply&> OnSpawnAttempt;
  float speedMultiplier = 1.5f;
  Engine::Ptr<::Core::Characters::Player::Hero> hero;
  Engine::RoutineHandle spawnRoutine;
  bool isSpawned = false;

  void SubscribeOnSpawnAttempt(const Engine::Object* owner, AttemptHandler handler) override;
  void UnsubscribeOnSpawnAttempt(const Engine::Object* owner) override;
  void Init() override;

  void TrySpawn(bool granted, RvPlacementHolder* holder);
  void Spawn(RvPlacementHolder* holder);
  void SpeedBoost_OnDespawn(RvPlacement* placement);
  // Developer tool: one attempt now.
  void TrySpawnTest();

 protected:
  void OnDisable() override;

 private:
  static Engine::Routine SpawnRoutine(Engine::Ptr<RvSpeedBoostSpawner> self);
  void RaiseAttempt();
};
