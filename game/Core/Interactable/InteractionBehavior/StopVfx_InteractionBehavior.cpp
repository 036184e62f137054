/*
 * Stops each particle system that is set, then completes in the same call, even when the list is
 * empty.
 */
#include "game/Core/Interactable/InteractionBehavior/StopVfx_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void StopVfx_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  for (const auto& particle : particles) {
    if (particle) particle->Stop(withChildren, stopBehavior);
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
