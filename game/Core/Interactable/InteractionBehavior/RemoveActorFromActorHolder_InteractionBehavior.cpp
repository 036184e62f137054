/*
 * Detaches the place's current customer from its task first and from its queue slot second.
 * Without a place or customer there is nothing to undo and the step just completes.
 */
#include "game/Core/Interactable/InteractionBehavior/RemoveActorFromActorHolder_InteractionBehavior.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable::InteractionBehavior {

void RemoveActorFromActorHolder_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  InteractablePlace* place = WorkInteractablePlace();
  // Read once, so the slot search below compares against the same customer whose task was reset.
  auto* actor = place ? place->CurrentActor() : nullptr;
  if (actor) {
    if (actor->TaskManager()) actor->TaskManager()->ResetTask();
    // No slot of the queue holding the customer leaves nothing to free.
    if (auto* queue = place->ActorsHolder()) {
      for (const auto& slot : queue->slots) {
        if (slot && slot->Actor() == actor) {
          slot->LeaveSlot();
          // Only the first slot holding the customer is left.
          break;
        }
      }
    }
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
