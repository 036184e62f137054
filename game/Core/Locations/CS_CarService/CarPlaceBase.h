#pragma once
// A reservable car place: one parking slot at the end of a road path. A short while after its
// slot empties it announces that it can be reserved (a VIP visitor hears first) and then that its
// slot is available (the car spawner asks for an ordinary car).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/Core/RvPlacements/IReservable.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"

namespace Core::CarService {

class CarPlaceBase : public Engine::Behaviour, public ReservableBase {
 public:
  using PlaceEvent = Engine::Event<CarPlaceBase*>;

  PlaceEvent OnSlotAvailable;
  PlaceEvent OnServiceStart;
  PlaceEvent OnServiceComplete;
  PlaceEvent OnReadyToReserve;
  // The node at which a car arrives in the place.
  Engine::Ptr<::Core::TrafficSystem::PathNode> enterPathNode;
  // The node over which a serviced car leaves.
  Engine::Ptr<::Core::TrafficSystem::PathNode> exitPathNode;
  // The single parking slot.
  Engine::Ptr<::Core::TrafficSystem::CarSlot> carSlot;
  // Game seconds between the slot becoming free and the announcement.
  float invokeDelay = 0.2f;

  ::Core::TrafficSystem::PathNode* EnterPathNode() const { return enterPathNode.get(); }
  ::Core::TrafficSystem::PathNode* ExitPathNode() const { return exitPathNode.get(); }
  ::Core::TrafficSystem::CarSlot* CarSlot() const { return carSlot.get(); }

  // IReservable. A car place lends no interactable place.
  ::Core::Interactable::InteractablePlace* ReservedPlace() override { return nullptr; }
  // The slot's object is active in the hierarchy; a place without a slot is never in use.
  bool IsActive() const override { return carSlot && carSlot->gameObject()->activeInHierarchy(); }
  void SetReserved() override;
  void SetNotReserved() override;

  // After invokeDelay, while the slot is still empty: OnReadyToReserve, then OnSlotAvailable.
  virtual void InvokeOnSlotAvailable();
  virtual void InvokeOnServiceStart();
  virtual void InvokeOnServiceComplete();
};

}  // namespace Core::CarService
