/*
 * Joins two arrivals, the step's own need and the chosen event of the waited step, through the
 * single state in currentState. Init subscribes to both events of the waited step, and eventMode
 * decides which of them reaches Meet. DoNeedInteraction goes to Meet as well, so either side may
 * come first.
 */
#include "game/Core/Interactable/InteractionBehavior/WaitAnotherInteractionBehavior_InteractionBehavior.h"

#include "engine/core/GameObject.h"

namespace Core::Interactable::InteractionBehavior {

using Self = WaitAnotherInteractionBehavior_InteractionBehavior;

void Self::OnValidate() {
  if (!messageBar) messageBar = gameObject()->GetComponentInChildren<::MessageBar>(true);
}

void Self::Init() {
  InteractionBehaviorBase::Init();
  if (waitedBehavior) {
    Unsubscribe();  // a second Init must not meet twice per event
    waitedBehavior->OnStartInteraction.Add(this, &Self::WaitedBehavior_OnStartInteraction);
    waitedBehavior->OnCompleteInteraction.Add(this, &Self::WaitedBehavior_OnCompleteInteraction);
  }
  if (showMessageBarSettings && messageBar) messageBar->HideImmediately();
}

void Self::Unsubscribe() {
  if (!waitedBehavior) return;
  waitedBehavior->OnStartInteraction.Remove(this, &Self::WaitedBehavior_OnStartInteraction);
  waitedBehavior->OnCompleteInteraction.Remove(this, &Self::WaitedBehavior_OnCompleteInteraction);
}

void Self::OnDestroy() {
  Unsubscribe();
  InteractionBehaviorBase::OnDestroy();
}

// Sets the flags and raises the start event itself instead of calling the base, then counts as one
// arrival.
void Self::DoNeedInteraction() {
  isComplete = false;
  interactionActive = true;
  OnStartInteraction.Invoke(this);
  Meet();
}

void Self::WaitedBehavior_OnStartInteraction(InteractionBehaviorBase*) {
  if (eventMode == ListenerMode::Start) Meet();
}

void Self::WaitedBehavior_OnCompleteInteraction(InteractionBehaviorBase*) {
  if (eventMode == ListenerMode::Complete) Meet();
}

// The first arrival turns Waiting into Done and shows the message; the next one finds Done,
// completes and hides it.
void Self::Meet() {
  if (currentState == WaitState::Done) {
    CompleteInteraction();
    if (showMessageBarSettings && messageBar) messageBar->Hide();
    return;
  }
  currentState = WaitState::Done;
  if (showMessageBarSettings && messageBar) messageBar->Show(localizationTextFormatObjects);
}

void Self::CompleteInteraction() {
  // Reset before the base completes, so a new need raised during the completion counts as a first
  // arrival again.
  currentState = WaitState::Waiting;
  InteractionBehaviorBase::CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
