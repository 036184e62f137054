/*
 * Copies the storage's current and maximum count into the bar; without both objects the write is
 * skipped and the step still completes.
 */
#include "game/Core/Interactable/InteractionBehavior/ProgressBarCounterSetCount_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void ProgressBarCounterSetCount_InteractionBehavior::WriteCount() {
  if (counter && counterStorage)
    counter->SetCounterText(counterStorage->CurrentCount(), counterStorage->MaxCount(), withShake);
}

void ProgressBarCounterSetCount_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  WriteCount();
  CompleteInteraction();
}

void ProgressBarCounterSetCount_InteractionBehavior::CompleteImmediately() {
  // The storage is read after this call returns, so a count changed during completion is the one
  // shown.
  CompleteInteraction();
  WriteCount();
}

}  // namespace Core::Interactable::InteractionBehavior
