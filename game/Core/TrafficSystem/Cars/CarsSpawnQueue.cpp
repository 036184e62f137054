/*
 * Collects spawn requests from several spawners into one queue and runs them spaced out in time. A
 * request that arrives outside the cooldown runs at once; otherwise it waits until the cooldown
 * routine takes the next head. Each run starts a new cooldown, so the chain goes on until the
 * queue is empty.
 */
#include "game/Core/TrafficSystem/Cars/CarsSpawnQueue.h"

#include <algorithm>
#include <utility>

namespace Core::TrafficSystem {

void CarsSpawnQueue::OnValidate() {
  std::erase_if(carSpawnersEditor,
                [](const Engine::Ptr<Engine::GameObject>& go) { return !go || !go->GetComponent<ICarSpawner>(); });
}

void CarsSpawnQueue::Awake() {
  for (const auto& go : carSpawnersEditor) {
    if (!go) continue;
    auto spawner = go->GetComponent<ICarSpawner>();
    if (!spawner) continue;
    // The spawner and its subscription id are added in the same pass, because OnDestroy pairs the
    // two lists by index.
    carSpawners.push_back(spawner);
    subscriptions.push_back(spawner->OnSpawnRequest().Add(
        [this](ICarSpawner* from, ICarSpawner::SpawnRequest request) { Spawner_OnSpawnRequest(from, std::move(request)); },
        this));
  }
}

void CarsSpawnQueue::OnDestroy() {
  StopCoroutine(spawnRoutine);
  for (size_t i = 0; i < carSpawners.size() && i < subscriptions.size(); ++i) {
    if (carSpawners[i]) carSpawners[i]->OnSpawnRequest().Remove(subscriptions[i]);
  }
  subscriptions.clear();
}

void CarsSpawnQueue::Spawner_OnSpawnRequest(ICarSpawner* /*spawner*/, ICarSpawner::SpawnRequest request) {
  AddToQueue(std::move(request));
}

void CarsSpawnQueue::AddToQueue(ICarSpawner::SpawnRequest request) {
  spawnQueue.push_back(std::move(request));
  spawnQueueDebug.emplace_back("Spawn Request");
  if (!isSpawnCooldown) RunHead();
}

void CarsSpawnQueue::RunHead() {
  if (spawnQueue.empty()) return;
  // Run while still at the head; dequeued only once it has returned.
  ICarSpawner::SpawnRequest request = spawnQueue.front();
  // An empty request does nothing, yet it is still dequeued and still costs a full cooldown.
  if (request) request();
  spawnQueue.pop_front();
  if (!spawnQueueDebug.empty()) spawnQueueDebug.erase(spawnQueueDebug.begin());
  spawnRoutine = StartCoroutine(Cooldown());
}

Engine::Routine CarsSpawnQueue::Cooldown() {
  isSpawnCooldown = true;
  co_await Engine::WaitForSeconds{spawnInterval};
  isSpawnCooldown = false;
  // With the default interval of 1.6 s, three requests arriving together run at about 0, 1.6 and
  // 3.2 s.
  if (!spawnQueue.empty()) RunHead();
}

}  // namespace Core::TrafficSystem
