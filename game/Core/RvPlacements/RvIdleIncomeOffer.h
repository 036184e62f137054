#pragma once
// What the two idle-income spawners share: an on-screen offer of a lump of main money on a timer.
// The window pops up by itself; an offer stays available for its life, and the next one comes
// `spawnCooldown` after this one was taken or ran out. Neither spawner uses holders.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/RvPlacements/RvPlacementSpawnerBase.h"
#include "game/Core/RvPlacements/RvPlacementSpawnerWithRulesBase.h"

namespace Core::Characters {
class IRVIncomeMultiplierStatValue;
}
namespace Core::Locations {
class ProgressManager;
}
namespace Core::Stars {
class PlayerLevelController;
}

namespace Core::RvPlacements {

template <class Base>
class RvIdleIncomeOffer : public Base {
 public:
  using Reply = RvPlacementSpawnerBase::Reply;
  using AttemptHandler = RvPlacementSpawnerBase::AttemptHandler;
  struct MoneyData {
    int starsProgress = 0;
    uint64_t moneyAmount = 0;
  };

  // Declared for the controller; never raised.
  Engine::Event<const Reply&> OnSpawnAttempt;
  float lifeTime = 60.0f;
  float moneyValueMultiplier = 1.2f;
  std::vector<MoneyData> incomeDataTable;
  bool isSpawned = false;
  uint64_t incomeAmount = 0;
  uint64_t bonusMoneyAmount = 0;
  uint64_t totalMoneyAmount = 0;
  Engine::Tweening::Tween lifeTween;
  Engine::RoutineHandle spawnRoutine;
  ::Core::Characters::IRVIncomeMultiplierStatValue* playerRVBoostStat = nullptr;
  ::Core::Locations::ProgressManager* progressManager = nullptr;
  Engine::Ptr<::Core::Stars::PlayerLevelController> playerLevelController;

  void SubscribeOnSpawnAttempt(const Engine::Object* owner, AttemptHandler handler) override;
  void UnsubscribeOnSpawnAttempt(const Engine::Object* owner) override;

  void Spawn();
  // A player below every row gets the area-cost value, as with an empty table.
  uint64_t GetCurrentIncomeAmountFromTable() const;
  uint64_t GetCurrentIncomeAmountFromAreaCost() const;
  void CalculateMoneyAmount();
  void Enable(bool success);
  void Despawn();
  // Developer tool: an offer now.
  void TrySpawnTest() { Spawn(); }

 protected:
  // Services, the player's stat and level, the table sorted by progress, highest first.
  void Prepare();
  // Stops a running wait and waits `delay` for the next offer.
  void RestartSpawnRoutine(float delay);
  void OnDisable() override;

 private:
  Engine::Routine SpawnRoutine(float delay);
};

}  // namespace Core::RvPlacements
