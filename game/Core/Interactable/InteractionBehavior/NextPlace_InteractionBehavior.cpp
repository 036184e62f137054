/*
 * On its start the step takes the current actor of its work place, asks the listed places for a
 * slot and hands that slot to the actor's task manager as destination, then completes without
 * waiting for the actor to arrive.
 */
#include "game/Core/Interactable/InteractionBehavior/NextPlace_InteractionBehavior.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable::InteractionBehavior {

bool NextPlace_InteractionBehavior::GetAvailableSlotInNextPlace(Engine::Ptr<Interactions::ActorSlot>& slot) {
  return InteractablePlace::TryGetSlotFromShuffled(nextPlaces, slot);
}

void NextPlace_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  InteractablePlace* place = WorkInteractablePlace();
  auto* actor = place ? place->CurrentActor() : nullptr;
  Engine::Ptr<Interactions::ActorSlot> slot;
  // No slot is looked for unless there is an actor to send.
  if (actor && actor->TaskManager() && GetAvailableSlotInNextPlace(slot))
    actor->TaskManager()->SetDestinationTask(slot.get(), false, nullptr);
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
