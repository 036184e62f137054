#pragma once
// Runs the spawn requests of a location's car spawners one at a time: the first request after a
// quiet spell at once, the next ones one interval apart, in arrival order across all spawners.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "game/Core/TrafficSystem/Cars/ICarSpawner.h"

namespace Core::TrafficSystem {

class CarsSpawnQueue : public Engine::Behaviour {
 public:
  float spawnInterval = 1.6f;
  // Objects that each carry a car spawner.
  std::vector<Engine::Ptr<Engine::GameObject>> carSpawnersEditor;
  std::vector<Engine::Ptr<ICarSpawner>> carSpawners;
  std::deque<ICarSpawner::SpawnRequest> spawnQueue;
  // One "Spawn Request" entry per queued request, for inspection.
  std::vector<std::string> spawnQueueDebug;
  bool isSpawnCooldown = false;

  void AddToQueue(ICarSpawner::SpawnRequest request);
  // The editor's clean-up: entries that are empty or carry no spawner are dropped.
  void OnValidate();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Spawner_OnSpawnRequest(ICarSpawner* spawner, ICarSpawner::SpawnRequest request);
  void RunHead();
  Engine::Routine Cooldown();

  Engine::RoutineHandle spawnRoutine;
  std::vector<Engine::SubscriptionId> subscriptions;
};

}  // namespace Core::TrafficSystem
