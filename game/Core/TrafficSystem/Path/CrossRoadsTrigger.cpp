/*
 * Admits a collider only when its ObstacleMarker sits under a Car, and uses carsInsideMap to
 * decide which cars may move.
 */
#include "game/Core/TrafficSystem/Path/CrossRoadsTrigger.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Path/ObstacleMarker.h"

namespace Core::TrafficSystem {

void CrossRoadsTrigger::OnTriggerEnter(Engine::Collider* other) {
  if (!other || carsInsideMap.ContainsKey(other)) return;
  auto marker = other->GetComponent<ObstacleMarker>();
  if (!marker) return;
  auto car = marker->GetComponentInParent<Car>();
  if (!car) return;
  carsInsideMap.Add(other, car);
  // The count includes the entry just added, so 1 means the crossing was empty.
  if (carsInsideMap.Count() > 1) car->SetIsCanMove(false);
}

void CrossRoadsTrigger::OnTriggerExit(Engine::Collider* other) {
  // A collider that was never admitted stops here and releases nobody.
  if (!carsInsideMap.Remove(other)) return;
  if (carsInsideMap.Empty()) return;
  if (Car* first = (*carsInsideMap.begin()).second.get()) first->SetIsCanMove(true);
}

}  // namespace Core::TrafficSystem
