#pragma once
// A place that can be reserved for a VIP visitor: a reserved place keeps ordinary customers away
// from its free slot and shows its sign until the reservation ends.
#include "engine/core/Event.h"
#include "game/Core/RvPlacements/ReservablePlaceState.h"

namespace Core::Interactable {
class InteractablePlace;
}

class IReservable {
 public:
  virtual ~IReservable() = default;
  // The place whose slots the visitor uses.
  virtual Core::Interactable::InteractablePlace* ReservedPlace() = 0;
  virtual Core::ReservablePlaceState ReservedPlaceState() const = 0;
  virtual bool IsReserved() const = 0;
  virtual void SetIsReserved(bool value) = 0;
  virtual bool IsActive() const = 0;
  // True keeps the place out of the VIP spawner's choice; not saved.
  virtual bool DisableVipReserve() const = 0;
  virtual void SetDisableVipReserve(bool value) = 0;
  virtual Engine::Event<>& OnReserved() = 0;
  virtual Engine::Event<>& OnNotReserved() = 0;
  virtual void ChangeReservedPlaceState(Core::ReservablePlaceState state) = 0;
  virtual void SetReserved() = 0;
  virtual void SetNotReserved() = 0;
};
