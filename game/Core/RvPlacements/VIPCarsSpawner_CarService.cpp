/*
 * Ties the shared VIP visit to a car service bay. The bay's OnServiceStart brings up the offer,
 * ActivateVIP starts the services and leaves the bay reserved until OnEnterCar, and
 * RemoveSpawnedVIP closes the visit when time runs out. Each one-shot listener removes itself when
 * it fires.
 */
#include "game/Core/RvPlacements/VIPCarsSpawner_CarService.h"

#include <algorithm>

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"

using ::Core::UI::Providers::VIPActorOfferUIProvider;

// Matches by identity: the spawner must list this very bay object.
bool VIPCarsSpawner_CarService::Serves(const ::Core::CarService::CarSpawner& spawner, const CarPlaceBase* place) const {
  const auto& places = spawner.CarPlaces();
  return std::any_of(places.begin(), places.end(), [place](const Engine::Ptr<CarPlaceBase>& p) { return p.get() == place; });
}

bool VIPCarsSpawner_CarService::SendCar(::Core::CarService::CarSpawner& spawner, Car* sent, CarPlaceBase* place) {
  return spawner.SpawnNewCar(sent, place);
}

void VIPCarsSpawner_CarService::ListenReady(CarPlaceBase& place, bool listen) {
  if (listen) place.OnReadyToReserve.Add(this, &VIPCarsSpawner_CarService::CarPlace_OnReadyToReserve);
  else place.OnReadyToReserve.Remove(this, &VIPCarsSpawner_CarService::CarPlace_OnReadyToReserve);
}

// Drops the listener of an earlier visit whose service never started, so that bay cannot raise an
// offer for the new one. listenedPlace_ remembers it because carServicePlace already points to the
// new bay.
void VIPCarsSpawner_CarService::WaitForDriverOut() {
  if (listenedPlace_) listenedPlace_->OnServiceStart.Remove(this, &VIPCarsSpawner_CarService::CarPlace_OnServiceStart);
  listenedPlace_ = carServicePlace;
  if (carServicePlace) carServicePlace->OnServiceStart.Add(this, &VIPCarsSpawner_CarService::CarPlace_OnServiceStart);
}

void VIPCarsSpawner_CarService::CarPlace_OnServiceStart(CarPlaceBase* place) {
  if (place) place->OnServiceStart.Remove(this, &VIPCarsSpawner_CarService::CarPlace_OnServiceStart);
  listenedPlace_ = {};
  InitVIP();
}

// Stopping the timer first keeps RemoveSpawnedVIP from failing a service that was accepted. The
// OnEnterCar listener goes on before the bay takes over, as its call is what releases the bay.
void VIPCarsSpawner_CarService::ActivateVIP(bool /*result*/) {
  lifeTween.Kill();
  if (actor) actor->OnEnterCar.Add(this, &VIPCarsSpawner_CarService::Actor_OnEnterCar);
  if (actorWrapper) actorWrapper->Activate();
  if (CarServicePlace* bay = Bay()) {
    bay->StartNewServicesState(car.get());
    bay->MoveActorToWaitPoint(car.get());
  }
}

void VIPCarsSpawner_CarService::Actor_OnEnterCar(Actor* driver) {
  if (driver) driver->OnEnterCar.Remove(this, &VIPCarsSpawner_CarService::Actor_OnEnterCar);
  UnreservePlace(carServicePlace.get());
}

void VIPCarsSpawner_CarService::RemoveSpawnedVIP() {
  UnreservePlace(carServicePlace.get());
  // False marks the service as not fulfilled.
  if (CarServicePlace* bay = Bay()) bay->CompleteService(car.get(), false);
  if (actorWrapper) actorWrapper->Deactivate();
  VIPActorOfferUIProvider::HideAll();
}
