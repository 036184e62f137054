/*
 * Changes who holds a slot and reports it to the tracking holder before raising the matching
 * event, so a handler that asks the holder for a free slot gets an up-to-date answer.
 */
#include "game/Core/Interactable/ActorSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/ActorHolder.h"

namespace Core::Interactions {

void ActorSlot::Reserve(Actors::Actor* newActor) {
  actor = newActor;
  isEmpty = false;
  NotifyTracker();
  OnActorReserve.Invoke(this, actor.get());
}

void ActorSlot::EnterSlot() { OnActorEnter.Invoke(actor.get()); }

void ActorSlot::Reserve() {
  isReservedManual = true;
  NotifyTracker();
}

void ActorSlot::Unreserve() {
  isReservedManual = false;
  NotifyTracker();
}

void ActorSlot::LeaveSlot() {
  isEmpty = true;
  NotifyTracker();
  if (!actor) Engine::Log::Error("Something went wrong in slot: " + gameObject()->name() + ". Actor is null", gameObject());
  // ClearSlot forgets the actor, so it is kept here for the event that follows. With no actor the
  // slot is still freed, and the event carries null.
  lastActor = actor;
  ClearSlot();
  OnActorLeft.Invoke(lastActor.get());
}

void ActorSlot::ClearSlot() {
  OnActorClear.Invoke(this, actor.get());
  actor.reset();
}

void ActorSlot::SetTracker(ActorHolder* holder, uint32_t index) {
  tracker = holder;
  trackerIndex = index;
}

void ActorSlot::NotifyTracker(bool gone) {
  // Without `gone`, a slot destroyed while unoccupied would still report itself free.
  if (ActorHolder* holder = tracker.get()) holder->OnSlotStateChanged(trackerIndex, !gone && IsEmpty());
}

void ActorSlot::OnDestroy() {
  // A destroyed slot is never free.
  NotifyTracker(true);
}

}  // namespace Core::Interactions
