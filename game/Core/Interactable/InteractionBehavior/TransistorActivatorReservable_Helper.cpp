/*
 * Listens to both a reservable place and a gate. Awake finds the two and subscribes, the place's
 * events push a configured state into the gate, and the gate's own event pushes the reserved state
 * back in. OnDestroy takes the subscriptions off again.
 */
#include "game/Core/Interactable/InteractionBehavior/TransistorActivatorReservable_Helper.h"

#include "engine/core/Log.h"

namespace Core::Interactable::InteractionBehavior {

void TransistorActivatorReservable_Helper::Awake() {
  if (!targetTransistor) targetTransistor = GetComponent<Transistor_InteractionBehavior>();
  // When reservable_editor is set, its component replaces whatever reservable held before.
  if (reservable_editor) reservable = reservable_editor->GetComponent<IReservable>();
  // Both ends are needed, so nothing is subscribed when either is absent.
  if (!reservable || !targetTransistor) {
    Engine::Log::Error("Reservation gate helper " + gameObject()->name() + " has no reservable place or transistor", this);
    return;
  }
  reservedId_ = reservable->OnReserved().Add([this] { Reservable_OnReserved(); }, this);
  notReservedId_ = reservable->OnNotReserved().Add([this] { Reservable_OnNotReserved(); }, this);
  changedId_ = targetTransistor->OnChanged.Add([this](bool state) { Transistor_OnChanged(state); }, this);
}

void TransistorActivatorReservable_Helper::OnDestroy() {
  if (reservable) {
    reservable->OnReserved().Remove(reservedId_);
    reservable->OnNotReserved().Remove(notReservedId_);
  }
  if (targetTransistor) targetTransistor->OnChanged.Remove(changedId_);
  reservedId_ = notReservedId_ = changedId_ = 0;
}

void TransistorActivatorReservable_Helper::Reservable_OnReserved() {
  if (targetTransistor) targetTransistor->ChangeActive(reservedChangeStateTo, false);
}

void TransistorActivatorReservable_Helper::Reservable_OnNotReserved() {
  if (targetTransistor) targetTransistor->ChangeActive(notReservedChangeStateTo, false);
}

void TransistorActivatorReservable_Helper::Transistor_OnChanged(bool /*state*/) {
  // The false keeps OnChanged silent. Raising it here would call this handler again, without end
  // while the place stays reserved.
  if (reservable && reservable->IsReserved() && targetTransistor) targetTransistor->ChangeActive(reservedChangeStateTo, false);
}

}  // namespace Core::Interactable::InteractionBehavior
