#pragma once
// Times the walk-in customers of a set of place spawners by the energy: one customer is spawned
// ahead and waits at its spawn point until its departure, the spawners take turns, and the energy
// is taken when the customer reaches the entrance.
#include <vector>

#include "engine/tween/Tween.h"

#include "game/Core/Demand/DemandBasedSpawner.h"

namespace Core::Characters::Actors {
class Actor;
}

namespace Core::Demand {

class DemandActorSpawnerHelper;

class DemandBasedActorSpawner : public DemandBasedSpawner {
 public:
  std::vector<Engine::Ptr<DemandActorSpawnerHelper>> controlledSpawners;

  ::Core::Characters::Actors::Actor* ControlledActor() const { return controlledActor.get(); }
  int SpawnedCount() const { return spawnedCount; }

 protected:
  void Start() override;
  void OnDestroy() override;
  using DemandBasedSpawner::GenerateNextActorTimer;
  void GenerateNextActorTimer(int seconds) override;
  void TimerToStartMoveNextActor_OnComplete() override;
  void TimerToArriveNextActor_OnComplete() override;

 private:
  bool TrySpawnAhead();
  void ScheduleAndShow();
  void Helper_OnBuilded(bool built);
  Engine::Routine WaitForArrival(Engine::Ptr<::Core::Characters::Actors::Actor> actor);
  Engine::Routine RetrySpawnAhead();

  Engine::Ptr<DemandActorSpawnerHelper> controlledSpawnerHelper;
  Engine::Ptr<::Core::Characters::Actors::Actor> controlledActor;
  std::vector<std::pair<Engine::Ptr<DemandActorSpawnerHelper>, Engine::SubscriptionId>> builtSubs_;
  Engine::Tweening::Tween firstSpawn_;
};

}  // namespace Core::Demand
