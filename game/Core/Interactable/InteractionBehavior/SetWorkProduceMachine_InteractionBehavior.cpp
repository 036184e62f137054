/*
 * Passes the configured flag to the machine on each run; with no machine set, the step still
 * completes.
 */
#include "game/Core/Interactable/InteractionBehavior/SetWorkProduceMachine_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void SetWorkProduceMachine_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (produceMachine) produceMachine->SetIsWork(isWork);
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
