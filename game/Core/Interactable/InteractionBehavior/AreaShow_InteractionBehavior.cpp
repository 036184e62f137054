/*
 * Shows the assigned area when needed, and already at set-up if showOnInit is set; with no area
 * assigned the step still completes.
 */
#include "game/Core/Interactable/InteractionBehavior/AreaShow_InteractionBehavior.h"

#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void AreaShow_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  if (showOnInit && interactableArea) interactableArea->Show();
}

void AreaShow_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (interactableArea) interactableArea->Show();
  StepDelays::CompleteAfter(this);
}

// Completes within this call, without the wait that CompleteAfter puts into a normal run.
void AreaShow_InteractionBehavior::CompleteImmediately() {
  if (interactableArea) interactableArea->Show();
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
