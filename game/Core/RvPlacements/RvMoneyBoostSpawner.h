#pragma once
// Places money boosts at a fixed cadence. It asks at every attempt, also while boosts are out:
// only the controller's cap limits them. The amount comes from the table by the player's star
// progress, or from the cost of the location's areas.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "game/Core/RvPlacements/RvPlacementSpawnerBase.h"

namespace Core::Stars {
class PlayerLevelController;
}
namespace Core::Locations {
class ProgressManager;
}

class RvMoneyBoostSpawner : public ::Core::RvPlacements::RvPlacementSpawnerBase {
 public:
  struct MoneyData {
    int starsProgress = 0;
    uint64_t moneyAmount = 0;
  };

  Engine::Event<const Reply&> OnSpawnAttempt;
  float moneyValueMultiplier = 1.0f;
  std::vector<MoneyData> moneyDataTable;
  Engine::RoutineHandle spawnRoutine;
  Engine::Ptr<::Core::Stars::PlayerLevelController> levelController;
  ::Core::Locations::ProgressManager* progressManager = nullptr;

  void SubscribeOnSpawnAttempt(const Engine::Object* owner, AttemptHandler handler) override;
  void UnsubscribeOnSpawnAttempt(const Engine::Object* owner) override;
  void Init() override;

  void TrySpawn(bool granted, RvPlacementHolder* holder);
  void Spawn(RvPlacementHolder* holder);
  uint64_t GetCurrentMoneyAmountFromTable() const;
  uint64_t GetCurrentMoneyAmountFromAreaCost() const;
  // Developer tool: one attempt now.
  void TrySpawnTest();

 protected:
  void OnDestroy() override;

 private:
  static Engine::Routine SpawnRoutine(Engine::Ptr<RvMoneyBoostSpawner> self, float delay);
  void RaiseAttempt();
};
