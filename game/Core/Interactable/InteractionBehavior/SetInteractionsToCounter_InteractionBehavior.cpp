/*
 * Passes a fixed count and the update flag to a counter, and completes even when no counter is
 * set.
 */
#include "game/Core/Interactable/InteractionBehavior/SetInteractionsToCounter_InteractionBehavior.h"

#include "engine/core/GameObject.h"

namespace Core::Interactable::InteractionBehavior {

void SetInteractionsToCounter_InteractionBehavior::OnValidate() {
  // Only an empty field is filled, so a counter chosen by hand is kept.
  if (!targetCounter) targetCounter = gameObject()->GetComponentInParent<InteractionsCounter>(true);
}

void SetInteractionsToCounter_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (targetCounter) targetCounter->SetCount(setCount, updateCounter);
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
