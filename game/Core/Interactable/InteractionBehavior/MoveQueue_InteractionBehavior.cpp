/*
 * Shifts the queue of the authored holder when the step starts and schedules the completion on the
 * game clock; with no holder set it still completes.
 */
#include "game/Core/Interactable/InteractionBehavior/MoveQueue_InteractionBehavior.h"

#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void MoveQueue_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (targetActorHolder) targetActorHolder->MoveQueue();
  StepDelays::CompleteAfter(this, StepDelays::kShortDelay, StepDelays::Clock::Game);
}

}  // namespace Core::Interactable::InteractionBehavior
