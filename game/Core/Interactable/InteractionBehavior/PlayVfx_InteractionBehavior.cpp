/*
 * Starts the listed particle systems and hands completion to a timer, so the step never waits for
 * the effects themselves to finish playing.
 */
#include "game/Core/Interactable/InteractionBehavior/PlayVfx_InteractionBehavior.h"

#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void PlayVfx_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  for (const auto& particle : particles) {
    if (particle) particle->Play();
  }
  StepDelays::CompleteAfter(this, StepDelays::kShortDelay, StepDelays::Clock::Real);
}

}  // namespace Core::Interactable::InteractionBehavior
