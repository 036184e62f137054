#include "game/Core/Locations/CS_CarService/CarSpawner.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Locations/CS_CarService/CarPlaceBase.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarFactory.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"

namespace Core::CarService {

using ::Core::TrafficSystem::PathNode;

void CarSpawner::Awake() {
  subscribedPlaces_ = carPlaces;
  for (auto& place : subscribedPlaces_) {
    if (!place) continue;
    place->OnSlotAvailable.Add(this, &CarSpawner::CarPlace_OnSlotAvailable);
    place->OnServiceComplete.Add(this, &CarSpawner::CarPlace_OnServiceComplete);
  }
}

void CarSpawner::OnDestroy() {
  for (auto& place : subscribedPlaces_) {
    if (!place) continue;
    place->OnSlotAvailable.Remove(this, &CarSpawner::CarPlace_OnSlotAvailable);
    place->OnServiceComplete.Remove(this, &CarSpawner::CarPlace_OnServiceComplete);
  }
  subscribedPlaces_.clear();
}

void CarSpawner::CarPlace_OnSlotAvailable(CarPlaceBase* place) {
  // A VIP visitor has it: its own car comes.
  if (!place || place->IsReserved()) return;
  Engine::Ptr<CarSpawner> self = this;
  Engine::Ptr<CarPlaceBase> target = place;
  // The request may run long after, from a queue that outlives either of them.
  SpawnRequest request = [self, target] {
    if (self && target) self->SpawnNewCar(target.get());
  };
  if (isExternallyControlled_) onInternalSpawnRequest_.Invoke(this, std::move(request));
  else onSpawnRequest_.Invoke(this, std::move(request));
}

void CarSpawner::InvokeSpawnRequest(SpawnRequest request) { onSpawnRequest_.Invoke(this, std::move(request)); }

void CarSpawner::SpawnNewCar(CarPlaceBase* place) {
  if (!place || !carFactory) return;
  Engine::Ptr<Car> car = carFactory->Spawn();
  if (!car) return;
  // The place was filled meanwhile: a car left at the road's start would stand there for good,
  // and a demand gate would wait for ever for its arrival.
  if (!SpawnNewCar(car.get(), place)) {
    car->Despawn();
    return;
  }
  onCarSpawned_.Invoke(this, car.get());
}

bool CarSpawner::SpawnNewCar(Car* car, CarPlaceBase* place) {
  if (!car || !place) return false;
  ::Core::TrafficSystem::CarSlot* slot = place->CarSlot();
  if (!slot || !slot->IsEmpty()) {
    Engine::Log::Info("Something went wrong.. Reserved car slot not empty at " + place->gameObject()->name(),
                      place->gameObject());
    return false;
  }
  std::vector<PathNode*> path;
  if (pathCreator) path = pathCreator->GetPathFromStart(place->EnterPathNode()).value_or(std::vector<PathNode*>{});
  // Reserving chooses the bay's chain before the car moves.
  slot->Reserve(car);
  Engine::Ptr<::Core::TrafficSystem::CarSlot> target = slot;
  Engine::Ptr<Car> driven = car;
  car->MoveByPathForward(
      path,
      [target, driven] {
        if (target && driven && target->GetCar() == driven.get()) target->EnterToSlot();
      },
      place->transform());
  return true;
}

void CarSpawner::CarPlace_OnServiceComplete(CarPlaceBase* place) {
  ::Core::TrafficSystem::CarSlot* slot = place ? place->CarSlot() : nullptr;
  if (!slot) return;
  Engine::Ptr<Car> car = slot->GetCar();
  if (!car) return;
  Engine::Ptr<::Core::TrafficSystem::CarSlot> vacated = slot;
  std::vector<PathNode*> path;
  if (place->ExitPathNode()) path.push_back(place->ExitPathNode());
  car->MoveByPathBackward(path, [vacated, car] {
    // Vacated first: the bay announces itself while the car goes back to its pool.
    if (vacated) vacated->ExitFromSlot();
    if (car) car->Despawn();
  });
}

}  // namespace Core::CarService
