/*
 * Hides the configured area during Init, when the step runs, or on a fast-forward; without an area
 * the step still completes.
 */
#include "game/Core/Interactable/InteractionBehavior/AreaHide_InteractionBehavior.h"

#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void AreaHide_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  if (hideOnInit) HideArea();
}

void AreaHide_InteractionBehavior::HideArea() {
  if (!interactableArea) return;
  if (hideImmediately) interactableArea->HideImmediately();
  else interactableArea->Hide();
}

void AreaHide_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  HideArea();
  // The short delay is fixed, so the step does not wait for an animated hide to finish.
  StepDelays::CompleteAfter(this);
}

void AreaHide_InteractionBehavior::CompleteImmediately() {
  if (interactableArea) interactableArea->Hide();
  // Completes directly, without the delay of the normal start.
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
