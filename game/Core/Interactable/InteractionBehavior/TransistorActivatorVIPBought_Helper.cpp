/*
 * Connects the static VIP activation event to one gate. The event does not belong to a place, so
 * the handler checks this helper's own reservation to decide whether the activation concerns it.
 */
#include "game/Core/Interactable/InteractionBehavior/TransistorActivatorVIPBought_Helper.h"

#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"

namespace Core::Interactable::InteractionBehavior {

using ::Core::Characters::Actors::VIPActorWrapper;

void TransistorActivatorVIPBought_Helper::Awake() {
  if (!targetTransistor) targetTransistor = GetComponent<Transistor_InteractionBehavior>();
  if (reservable_editor) reservable = reservable_editor->GetComponent<IReservable>();
  // The helper still subscribes after this error; the handler then finds no reservable and does
  // nothing.
  if (!reservable) Engine::Log::Error("VIP gate helper " + gameObject()->name() + " has no reservable place", this);
  activatedId_ = VIPActorWrapper::OnActivated_static.Add([this](VIPActorWrapper* vip) { VIPActorWrapper_OnActivated(vip); }, this);
}

void TransistorActivatorVIPBought_Helper::OnDestroy() {
  // The event is static and outlives this object, so the subscription has to be removed here.
  VIPActorWrapper::OnActivated_static.Remove(activatedId_);
  activatedId_ = 0;
}

void TransistorActivatorVIPBought_Helper::VIPActorWrapper_OnActivated(VIPActorWrapper* /*vip*/) {
  if (reservable && reservable->IsReserved() && targetTransistor) targetTransistor->ChangeActive(vipBoughtChangeStateTo, false);
}

}  // namespace Core::Interactable::InteractionBehavior
