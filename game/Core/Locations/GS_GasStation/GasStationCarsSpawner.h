#pragma once
// The gas station's car spawner: whenever one of its pumps announces itself it asks for a car
// (through the location's spawn queue, or through a demand gate while one paces it), drives the
// car along the road into the pump's slot and, once served, out to the road's end where it goes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/TrafficSystem/Cars/ICarSpawner.h"

namespace Core::TrafficSystem {
class CarFactory;
class PathCreator;
}  // namespace Core::TrafficSystem

namespace Core::Interactable {

class GasStation;

class GasStationCarsSpawner : public Engine::Behaviour, public ::Core::TrafficSystem::ICarSpawner {
 public:
  using Car = ::Core::TrafficSystem::Car;

  Engine::Ptr<::Core::TrafficSystem::CarFactory> carFactory;
  Engine::Ptr<::Core::TrafficSystem::PathCreator> pathCreator;
  std::vector<Engine::Ptr<GasStation>> gasStations;

  const std::vector<Engine::Ptr<GasStation>>& GasStations() const { return gasStations; }

  // ICarSpawner
  Engine::Event<ICarSpawner*, SpawnRequest>& OnSpawnRequest() override { return onSpawnRequest_; }
  Engine::Event<ICarSpawner*, SpawnRequest>& OnInternalSpawnRequest() override { return onInternalSpawnRequest_; }
  Engine::Event<ICarSpawner*, Car*>& OnCarSpawned() override { return onCarSpawned_; }
  bool IsExternallyControlled() const override { return isExternallyControlled; }
  void SetIsExternallyControlled(bool value) override { isExternallyControlled = value; }
  void InvokeSpawnRequest(SpawnRequest request) override;

  // A new car from the factory for the pump; reported only when it is on its way there.
  void SpawnNewCar(GasStation* station);
  // Sends the car into the pump's empty slot; false (logged) when the slot is taken.
  bool SpawnNewCar(Car* car, GasStation* station);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void GasStation_OnAvailable(GasStation* station);
  void GasStation_OnServiceComplete(GasStation* station);

  bool isExternallyControlled = false;
  std::vector<Engine::Ptr<GasStation>> subscribedStations;
  Engine::Event<ICarSpawner*, SpawnRequest> onSpawnRequest_;
  Engine::Event<ICarSpawner*, SpawnRequest> onInternalSpawnRequest_;
  Engine::Event<ICarSpawner*, Car*> onCarSpawned_;
};

}  // namespace Core::Interactable
