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

// The reservation state every reservable place keeps alike: the flags, the state the reservation
// steps set, and the two events. A place adds what is its own: the place it lends, whether it is
// active, and what reserving it shows.
class ReservableBase : public IReservable {
 public:
  Core::ReservablePlaceState reservedPlaceState = Core::ReservablePlaceState::Available;
  bool isReserved = false;
  // Authored: never offered to the VIP spawner.
  bool disableVipReserve = false;

  Core::ReservablePlaceState ReservedPlaceState() const override { return reservedPlaceState; }
  bool IsReserved() const override { return isReserved; }
  void SetIsReserved(bool value) override { isReserved = value; }
  bool DisableVipReserve() const override { return disableVipReserve; }
  void SetDisableVipReserve(bool value) override { disableVipReserve = value; }
  Engine::Event<>& OnReserved() override { return onReserved_; }
  Engine::Event<>& OnNotReserved() override { return onNotReserved_; }
  void ChangeReservedPlaceState(Core::ReservablePlaceState state) override { reservedPlaceState = state; }

 protected:
  Engine::Event<> onReserved_;
  Engine::Event<> onNotReserved_;
};
