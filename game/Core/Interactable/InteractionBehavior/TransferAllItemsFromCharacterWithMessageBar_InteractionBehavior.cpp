/*
 * Ties a message bar to one emptying run. Need starts the emptying and shows the bar if the holder
 * is full at that moment; completion stops the emptying and hides the bar.
 */
#include "game/Core/Interactable/InteractionBehavior/TransferAllItemsFromCharacterWithMessageBar_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void TransferAllItemsFromCharacterWithMessageBar_InteractionBehavior::OnValidate() {
  if (!messageBar) messageBar = GetComponentInChildren<::MessageBar>(true);
}

void TransferAllItemsFromCharacterWithMessageBar_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  CharacterEmptying::Prepare(workItemsProvider.get());
  if (messageBar) messageBar->HideImmediately();
}

void TransferAllItemsFromCharacterWithMessageBar_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  // Decided before the emptying starts, so nothing that it moves at once can change the answer.
  // Without a holder or a bar, the emptying runs with no message.
  if (messageBar && itemHolder && itemHolder->IsFull()) messageBar->Show(localizationTextFormatObjects);
  emptying_.Start(*this, workItemsProvider.get());
}

void TransferAllItemsFromCharacterWithMessageBar_InteractionBehavior::DoCompleteInteraction() {
  StopCoroutine(checkToCanInteractRoutine);
  checkToCanInteractRoutine = {};
  emptying_.Stop(workItemsProvider.get());
  if (messageBar) messageBar->Hide();
}

}  // namespace Core::Interactable::InteractionBehavior
