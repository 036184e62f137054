#include "game/Core/Interactions/InteractableQueue.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"

namespace Core::Interactions {

using Core::Interactable::InteractablePlace;

void InteractableQueue::Awake() {
  InteractablePlace::Awake();
  // The legacy list, whatever the routing mode.
  listenedPlaces = nextPlaces;
  for (auto& place : listenedPlaces) {
    if (place) place->OnSlotAvailable.Add(this, &InteractableQueue::Item_OnSlotAvailable);
  }
}

void InteractableQueue::OnEnable() {
  InteractablePlace::OnEnable();
  // The wait ends with the object's deactivation; a customer still at the front waits on.
  if (currentActor) TryLeaveActorRoutine();
}

void InteractableQueue::OnDestroy() {
  for (auto& place : listenedPlaces) {
    if (place) place->OnSlotAvailable.Remove(this, &InteractableQueue::Item_OnSlotAvailable);
  }
  listenedPlaces.clear();
}

void InteractableQueue::ActorsHolder_OnFirstActorEnter(Actor* actor) {
  InteractablePlace::ActorsHolder_OnFirstActorEnter(actor);
  TryLeaveActorRoutine();
}

Engine::RoutineHandle InteractableQueue::TryLeaveActorRoutine() {
  if (tryLeaveActorRoutine.valid()) StopCoroutine(tryLeaveActorRoutine);
  tryLeaveActorRoutine = StartCoroutine(WaitAndLeaveActor());
  return tryLeaveActorRoutine;
}

Engine::Routine InteractableQueue::WaitAndLeaveActor() {
  while (true) {
    Engine::Ptr<ActorSlot> slot;
    while (!GetAvailableSlotInNextPlace(slot)) co_await Engine::NextFrame{};
    Engine::Ptr<Actor> leaving = currentActor;
    if (!leaving) co_return;
    LeaveActor();
    // The line moves up only once its front customer has really gone; otherwise it waits on.
    if (currentActor != leaving) break;
    co_await Engine::NextFrame{};
  }
  if (actorsHolder) actorsHolder->MoveQueue();
}

void InteractableQueue::Item_OnSlotAvailable(InteractablePlace* /*place*/) {
  Engine::Ptr<ActorSlot> slot;
  if (TryGetAvailableSlot(slot)) InvokeOnSlotAvailable();
}

}  // namespace Core::Interactions
