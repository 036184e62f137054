#pragma once
// VIP cars at the gas station's pumps: the offer comes once the pump has refuelled the car and
// the driver is out. Taken, the driver pays, walks on like any customer and the pump is released
// at once; run out, the driver gets back in and the car leaves after any car in front.
#include "game/Core/Locations/GS_GasStation/GasStation.h"
#include "game/Core/Locations/GS_GasStation/GasStationCarsSpawner.h"
#include "game/Core/RvPlacements/VIPCarsSpawnerBase.h"

namespace Core::RvPlacements {

class VIPCarsSpawner_GasStation
    : public VIPCarsSpawnerBase<::Core::Interactable::GasStation, ::Core::Interactable::GasStationCarsSpawner> {
 public:
  using GasStation = ::Core::Interactable::GasStation;

  std::vector<Engine::Ptr<GasStation>> gasStations;
  Engine::Ptr<GasStation> gasStation;

  void ActivateVIP(bool result) override;
  void RemoveSpawnedVIP() override;
  void GasStation_OnReadyToReserve(GasStation* place) { TrySpawn(place); }

 protected:
  std::vector<Engine::Ptr<GasStation>>& Places() override { return gasStations; }
  Engine::Ptr<GasStation>& Current() override { return gasStation; }
  void ListenReady(GasStation& place, bool listen) override;
  void WaitForDriverOut() override;
  bool Serves(const ::Core::Interactable::GasStationCarsSpawner& spawner, const GasStation* place) const override;
  bool SendCar(::Core::Interactable::GasStationCarsSpawner& spawner, Car* sent, GasStation* place) override;

 private:
  void GasStation_OnInteractionComplete(::Core::Interactions::INeedInteraction::InteractionAssistantTask task);
  void Actor_OnExitCar(Actor* driver);
  void Actor_OnEnterCar(Actor* driver);
  Engine::Ptr<GasStation> listenedStation_;
};

}  // namespace Core::RvPlacements
