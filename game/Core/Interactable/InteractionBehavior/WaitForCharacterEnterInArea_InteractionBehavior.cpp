/*
 * Completes on a character's presence: DoNeedInteraction either schedules a delayed completion for
 * someone already inside or hands the area to entryWatch_, whose callback completes the step.
 */
#include "game/Core/Interactable/InteractionBehavior/WaitForCharacterEnterInArea_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

using Self = WaitForCharacterEnterInArea_InteractionBehavior;

void Self::OnValidate() {
  if (!interactableArea) interactableArea = gameObject()->GetComponentInChildren<Interactions::InteractableArea>(true);
}

void Self::DoNeedInteraction() {
  StartInteraction();
  InteractionBehaviorBase::DoNeedInteraction();
  // Without an area the step is started but nothing here will complete it.
  if (!interactableArea) return;
  if (interactableArea->IsCharactersInside()) {
    StepDelays::CompleteAfter(this, 0.1f);
    return;
  }
  entryWatch_.Watch(interactableArea.get(), this, &Self::Area_OnEnterArea);
}

void Self::Area_OnEnterArea(Core::Characters::IInteractableObject*) {
  // Stopped before completing, so another entry during the completion cannot complete the step
  // again.
  entryWatch_.Stop();
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
