#pragma once
// The car spawner of a group of car places: a free, unreserved slot becomes a spawn request (for
// the location's spawn queue, or for a demand gate while one paces it); run, the request drives a
// new car into the place; a serviced car backs out over the place's exit node and goes back to
// its pool.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/TrafficSystem/Cars/ICarSpawner.h"

namespace Core::TrafficSystem {
class CarFactory;
class PathCreator;
}  // namespace Core::TrafficSystem

namespace Core::CarService {

class CarPlaceBase;

class CarSpawner : public Engine::Behaviour, public ::Core::TrafficSystem::ICarSpawner {
 public:
  using Car = ::Core::TrafficSystem::Car;

  Engine::Ptr<::Core::TrafficSystem::CarFactory> carFactory;
  Engine::Ptr<::Core::TrafficSystem::PathCreator> pathCreator;
  std::vector<Engine::Ptr<CarPlaceBase>> carPlaces;

  // The VIP side finds a bay's spawner with it.
  const std::vector<Engine::Ptr<CarPlaceBase>>& CarPlaces() const { return carPlaces; }

  // ICarSpawner
  Engine::Event<ICarSpawner*, SpawnRequest>& OnSpawnRequest() override { return onSpawnRequest_; }
  Engine::Event<ICarSpawner*, SpawnRequest>& OnInternalSpawnRequest() override { return onInternalSpawnRequest_; }
  Engine::Event<ICarSpawner*, Car*>& OnCarSpawned() override { return onCarSpawned_; }
  bool IsExternallyControlled() const override { return isExternallyControlled_; }
  void SetIsExternallyControlled(bool value) override { isExternallyControlled_ = value; }
  void InvokeSpawnRequest(SpawnRequest request) override;

  // A new car from the factory for the place; reported only when it is on its way there.
  void SpawnNewCar(CarPlaceBase* place);
  // Sends the car into the place's empty slot; false (logged) when the slot is taken.
  bool SpawnNewCar(Car* car, CarPlaceBase* place);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void CarPlace_OnSlotAvailable(CarPlaceBase* place);
  void CarPlace_OnServiceComplete(CarPlaceBase* place);

  bool isExternallyControlled_ = false;
  std::vector<Engine::Ptr<CarPlaceBase>> subscribedPlaces_;
  Engine::Event<ICarSpawner*, SpawnRequest> onSpawnRequest_;
  Engine::Event<ICarSpawner*, SpawnRequest> onInternalSpawnRequest_;
  Engine::Event<ICarSpawner*, Car*> onCarSpawned_;
};

}  // namespace Core::CarService
