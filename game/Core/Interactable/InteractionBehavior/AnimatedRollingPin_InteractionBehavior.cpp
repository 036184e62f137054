/*
 * Runs the timed work as a coroutine: each tick adds to the time done, squashes the dough to
 * match, reports the progress and waits.
 */
#include "game/Core/Interactable/InteractionBehavior/AnimatedRollingPin_InteractionBehavior.h"

#include <algorithm>

namespace Core::Interactable::InteractionBehavior {

Engine::Routine AnimatedRollingPin_InteractionBehavior::InteractionRoutine() {
  while (true) {
    // Tested before the division below, so an interactionTime of 0 completes at once and is never
    // divided by.
    if (interactionTimePassed >= interactionTime) {
      interactionTimePassed = 0.0f;
      CompleteInteraction();
      co_return;
    }
    interactionTimePassed += interactionAddValue * SpeedMultiplier();
    const float progress = interactionTimePassed / interactionTime;
    if (dought) {
      Engine::Vector3 scale = dought->localScale();
      // At half progress with doughtMinSize 0.2 the height is 1 + 0.5 * (0.2 - 1) = 0.6; the clamp
      // keeps a last tick that overshoots from going below the minimum.
      scale.y = 1.0f + std::clamp(progress, 0.0f, 1.0f) * (doughtMinSize - 1.0f);
      dought->SetLocalScale(scale);
    }
    OnProgressChanged.Invoke(progress);
    co_await Engine::WaitForSeconds{interactionTimeTick};
  }
}

}  // namespace Core::Interactable::InteractionBehavior
