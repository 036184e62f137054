/*
 * Ties the shared VIP visit to a pump through two events in a row: the station's completed
 * interaction, then the driver's exit from the car, which brings up the offer. Acceptance sends
 * the driver on and frees the pump; expiry puts the driver back in the car and then asks the
 * station to finish. gasStation stays set after the release, since the last step still needs it.
 */
#include "game/Core/RvPlacements/VIPCarsSpawner_GasStation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"

namespace Core::RvPlacements {

using ::Core::UI::Providers::VIPActorOfferUIProvider;

bool VIPCarsSpawner_GasStation::Serves(const ::Core::Interactable::GasStationCarsSpawner& spawner, const GasStation* place) const {
  const auto& stations = spawner.GasStations();
  return std::any_of(stations.begin(), stations.end(), [place](const Engine::Ptr<GasStation>& s) { return s.get() == place; });
}

bool VIPCarsSpawner_GasStation::SendCar(::Core::Interactable::GasStationCarsSpawner& spawner, Car* sent, GasStation* place) {
  return spawner.SpawnNewCar(sent, place);
}

void VIPCarsSpawner_GasStation::ListenReady(GasStation& place, bool listen) {
  if (listen) place.OnReadyToReserve.Add(this, &VIPCarsSpawner_GasStation::GasStation_OnReadyToReserve);
  else place.OnReadyToReserve.Remove(this, &VIPCarsSpawner_GasStation::GasStation_OnReadyToReserve);
}

// Detaches from the previous station first, in case its interaction never completed; gasStation
// already holds the new one.
void VIPCarsSpawner_GasStation::WaitForDriverOut() {
  if (listenedStation_) listenedStation_->OnInteractionComplete().Remove(this, &VIPCarsSpawner_GasStation::GasStation_OnInteractionComplete);
  listenedStation_ = gasStation;
  if (gasStation) gasStation->OnInteractionComplete().Add(this, &VIPCarsSpawner_GasStation::GasStation_OnInteractionComplete);
}

// The event carries a task but no station, so listenedStation_ tells which one to detach from. The
// exit listener is added only now, so an exit before the refuelling is done does not open the
// offer.
void VIPCarsSpawner_GasStation::GasStation_OnInteractionComplete(::Core::Interactions::INeedInteraction::InteractionAssistantTask) {
  if (listenedStation_) listenedStation_->OnInteractionComplete().Remove(this, &VIPCarsSpawner_GasStation::GasStation_OnInteractionComplete);
  listenedStation_ = {};
  if (actor) actor->OnExitCar.Add(this, &VIPCarsSpawner_GasStation::Actor_OnExitCar);
}

void VIPCarsSpawner_GasStation::Actor_OnExitCar(Actor* driver) {
  if (driver) driver->OnExitCar.Remove(this, &VIPCarsSpawner_GasStation::Actor_OnExitCar);
  InitVIP();
}

void VIPCarsSpawner_GasStation::ActivateVIP(bool /*result*/) {
  // Without this the timer could still send an accepted driver back to the car.
  lifeTween.Kill();
  if (actorWrapper) actorWrapper->Activate();
  if (gasStation && actor) gasStation->MoveActorToNextPlace(actor.get());
  UnreservePlace(gasStation.get());
}

void VIPCarsSpawner_GasStation::RemoveSpawnedVIP() {
  UnreservePlace(gasStation.get());
  if (actor) {
    // Attached before EnterCar so that an entry reported during the call is caught. It is added on
    // expiry only, so a driver who accepted does not trigger TryToCompleteService from here.
    actor->OnEnterCar.Add(this, &VIPCarsSpawner_GasStation::Actor_OnEnterCar);
    actor->EnterCar(nullptr);
  }
  if (actorWrapper) actorWrapper->Deactivate();
  VIPActorOfferUIProvider::HideAll();
}

void VIPCarsSpawner_GasStation::Actor_OnEnterCar(Actor* driver) {
  if (driver) driver->OnEnterCar.Remove(this, &VIPCarsSpawner_GasStation::Actor_OnEnterCar);
  if (gasStation) gasStation->TryToCompleteService();
}

}  // namespace Core::RvPlacements
