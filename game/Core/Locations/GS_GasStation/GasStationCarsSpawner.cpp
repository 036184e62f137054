#include "game/Core/Locations/GS_GasStation/GasStationCarsSpawner.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Locations/GS_GasStation/GasStation.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarFactory.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"
#include "game/Core/TrafficSystem/Path/PathCreator.h"

namespace Core::Interactable {

using ::Core::TrafficSystem::PathNode;

void GasStationCarsSpawner::Awake() {
  subscribedStations = gasStations;
  for (auto& station : subscribedStations) {
    if (!station) continue;
    station->OnAvailable.Add(this, &GasStationCarsSpawner::GasStation_OnAvailable);
    station->OnServiceComplete.Add(this, &GasStationCarsSpawner::GasStation_OnServiceComplete);
  }
}

void GasStationCarsSpawner::OnDestroy() {
  for (auto& station : subscribedStations) {
    if (!station) continue;
    station->OnAvailable.Remove(this, &GasStationCarsSpawner::GasStation_OnAvailable);
    station->OnServiceComplete.Remove(this, &GasStationCarsSpawner::GasStation_OnServiceComplete);
  }
  subscribedStations.clear();
}

void GasStationCarsSpawner::GasStation_OnAvailable(GasStation* station) {
  // A VIP visitor has it: its own car comes.
  if (!station || station->IsReserved()) return;
  Engine::Ptr<GasStationCarsSpawner> self = this;
  Engine::Ptr<GasStation> pump = station;
  // The request may run long after, from a queue that outlives either of them.
  SpawnRequest request = [self, pump] {
    if (self && pump) self->SpawnNewCar(pump.get());
  };
  if (isExternallyControlled) onInternalSpawnRequest_.Invoke(this, std::move(request));
  else onSpawnRequest_.Invoke(this, std::move(request));
}

void GasStationCarsSpawner::InvokeSpawnRequest(SpawnRequest request) { onSpawnRequest_.Invoke(this, std::move(request)); }

void GasStationCarsSpawner::SpawnNewCar(GasStation* station) {
  if (!station || !carFactory) return;
  Engine::Ptr<Car> car = carFactory->Spawn();
  if (!car) return;
  // The pump was filled meanwhile: a car left at the road's start would stand there for good,
  // and whoever waits for this car's arrival would wait for ever.
  if (!SpawnNewCar(car.get(), station)) {
    car->Despawn();
    return;
  }
  onCarSpawned_.Invoke(this, car.get());
}

bool GasStationCarsSpawner::SpawnNewCar(Car* car, GasStation* station) {
  if (!car || !station) return false;
  ::Core::TrafficSystem::CarSlot* slot = station->CarSlot();
  if (!slot || !slot->IsEmpty()) {
    Engine::Log::Error("Something went wrong.. Reserved car slot not empty at " + station->gameObject()->name(),
                       station->gameObject());
    return false;
  }
  std::vector<PathNode*> path;
  if (pathCreator) path = pathCreator->GetPathFromStart(station->PathNode()).value_or(std::vector<PathNode*>{});
  slot->Reserve(car);
  Engine::Ptr<::Core::TrafficSystem::CarSlot> target = slot;
  Engine::Ptr<Car> driven = car;
  car->MoveByPathForward(path, [target, driven] {
    if (target && driven && target->GetCar() == driven.get()) target->EnterToSlot();
  });
  return true;
}

void GasStationCarsSpawner::GasStation_OnServiceComplete(GasStation* station) {
  ::Core::TrafficSystem::CarSlot* slot = station ? station->CarSlot() : nullptr;
  if (!slot) return;
  Engine::Ptr<Car> car = slot->GetCar();
  std::vector<PathNode*> path;
  if (pathCreator) path = pathCreator->GetPathToEndNode(station->PathNode()).value_or(std::vector<PathNode*>{});
  // The route begins with the pump's own node, which the car has already driven.
  if (!path.empty()) path.erase(path.begin());
  slot->ExitFromSlot();
  if (!car) return;
  car->MoveByPathForward(path, [car] {
    if (car) car->Despawn();
  });
}

}  // namespace Core::Interactable
