/*
 * Applies isReserve to the target slot once the base start has run; without a target the step just
 * completes.
 */
#include "game/Core/Interactable/InteractionBehavior/ActorSlotReserve_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void ActorSlotReserve_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (targetSlot) {
    if (isReserve) targetSlot->Reserve();
    else targetSlot->Unreserve();
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
