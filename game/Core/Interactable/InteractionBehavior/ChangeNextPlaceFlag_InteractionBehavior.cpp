/*
 * Passes the authored flag to the work place, if there is one, and completes after a short delay
 * either way.
 */
#include "game/Core/Interactable/InteractionBehavior/ChangeNextPlaceFlag_InteractionBehavior.h"

#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void ChangeNextPlaceFlag_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  // Set before the delay starts, so the place already has the new flag when the step completes.
  if (InteractablePlace* place = WorkInteractablePlace()) place->ChangeSendToNextPlaceFlag(isSendToNextPlace);
  StepDelays::CompleteAfter(this, StepDelays::kShortDelay, StepDelays::Clock::Game);
}

}  // namespace Core::Interactable::InteractionBehavior
