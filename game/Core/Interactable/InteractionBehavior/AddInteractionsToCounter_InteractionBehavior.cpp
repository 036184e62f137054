/*
 * Adds the configured number to a counter from both the normal start and the fast-forward, through
 * one shared helper that does nothing when no counter is set.
 */
#include "game/Core/Interactable/InteractionBehavior/AddInteractionsToCounter_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void AddInteractionsToCounter_InteractionBehavior::AddToCounter() {
  if (counter) counter->AddInteraction(interactions);
}

void AddInteractionsToCounter_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  // Added before the completion, so code that reacts to it already finds the new count.
  AddToCounter();
  CompleteInteraction();
}

void AddInteractionsToCounter_InteractionBehavior::CompleteImmediately() {
  InteractionBehaviorBase::CompleteImmediately();
  AddToCounter();
}

}  // namespace Core::Interactable::InteractionBehavior
