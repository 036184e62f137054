#include "game/Core/Interactable/ActorSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"

namespace Core::Interactions {

void ActorSlot::Reserve(Actors::Actor* newActor) {
  actor = newActor;
  isEmpty = false;
  OnActorReserve.Invoke(this, actor.get());
}

void ActorSlot::EnterSlot() { OnActorEnter.Invoke(actor.get()); }

void ActorSlot::LeaveSlot() {
  isEmpty = true;
  if (!actor) Engine::Log::Error("Something went wrong in slot: " + gameObject()->name() + ". Actor is null", gameObject());
  lastActor = actor;
  ClearSlot();
  OnActorLeft.Invoke(lastActor.get());
}

void ActorSlot::ClearSlot() {
  OnActorClear.Invoke(this, actor.get());
  actor.reset();
}

}  // namespace Core::Interactions
