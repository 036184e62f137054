/*
 * Raises a progress storage by a fixed amount through one helper, called by the normal start and
 * the fast-forward alike; without a storage the step just completes.
 */
#include "game/Core/Interactable/InteractionBehavior/AddProgressCounterStorage_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void AddProgressCounterStorage_InteractionBehavior::AddToStorage() {
  // addCount starts at 0, so a step left unconfigured calls this with 0.
  if (counterStorage) counterStorage->AddCount(addCount);
}

void AddProgressCounterStorage_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  AddToStorage();
  CompleteInteraction();
}

void AddProgressCounterStorage_InteractionBehavior::CompleteImmediately() {
  InteractionBehaviorBase::CompleteImmediately();
  AddToStorage();
}

}  // namespace Core::Interactable::InteractionBehavior
