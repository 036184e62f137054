#pragma once
// VIP cars at the car service's bays: the offer comes when the driver is out at the bay. Taken,
// the bay serves the car as usual and stays reserved until the served driver is back in the car;
// run out, the bay is released and the service completed as failed.
#include "game/Core/Locations/CS_CarService/CarPlaceBase.h"
#include "game/Core/Locations/CS_CarService/CarServicePlace.h"
#include "game/Core/Locations/CS_CarService/CarSpawner.h"
#include "game/Core/RvPlacements/VIPCarsSpawnerBase.h"

class VIPCarsSpawner_CarService
    : public ::Core::RvPlacements::VIPCarsSpawnerBase<::Core::CarService::CarPlaceBase, ::Core::CarService::CarSpawner> {
 public:
  using CarPlaceBase = ::Core::CarService::CarPlaceBase;
  using CarServicePlace = ::Core::CarService::CarServicePlace;

  std::vector<Engine::Ptr<CarPlaceBase>> carPlaces;
  Engine::Ptr<CarPlaceBase> carServicePlace;

  void ActivateVIP(bool result) override;
  void RemoveSpawnedVIP() override;
  void CarPlace_OnReadyToReserve(CarPlaceBase* place) { TrySpawn(place); }

 protected:
  std::vector<Engine::Ptr<CarPlaceBase>>& Places() override { return carPlaces; }
  Engine::Ptr<CarPlaceBase>& Current() override { return carServicePlace; }
  void ListenReady(CarPlaceBase& place, bool listen) override;
  CarPlaceBase* Accept(::IReservable* reservable) const override { return dynamic_cast<CarServicePlace*>(reservable); }
  void WaitForDriverOut() override;
  bool Serves(const ::Core::CarService::CarSpawner& spawner, const CarPlaceBase* place) const override;
  bool SendCar(::Core::CarService::CarSpawner& spawner, Car* sent, CarPlaceBase* place) override;

 private:
  CarServicePlace* Bay() const { return dynamic_cast<CarServicePlace*>(carServicePlace.get()); }
  void CarPlace_OnServiceStart(CarPlaceBase* place);
  void Actor_OnEnterCar(Actor* driver);
  Engine::Ptr<CarPlaceBase> listenedPlace_;
};
