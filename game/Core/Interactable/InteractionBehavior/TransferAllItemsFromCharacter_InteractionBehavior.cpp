/*
 * Wraps a CharacterEmptying helper around the step's life: Init prepares the provider, the start
 * of the step starts the emptying, and completion stops it. The helper gets the step itself at the
 * start, while destruction only cancels it.
 */
#include "game/Core/Interactable/InteractionBehavior/TransferAllItemsFromCharacter_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void TransferAllItemsFromCharacter_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  CharacterEmptying::Prepare(workItemsProvider.get());
}

void TransferAllItemsFromCharacter_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  emptying_.Start(*this, workItemsProvider.get());
}

void TransferAllItemsFromCharacter_InteractionBehavior::DoCompleteInteraction() {
  StopCoroutine(checkToCanInteractRoutine);
  checkToCanInteractRoutine = {};
  emptying_.Stop(workItemsProvider.get());
}

}  // namespace Core::Interactable::InteractionBehavior
