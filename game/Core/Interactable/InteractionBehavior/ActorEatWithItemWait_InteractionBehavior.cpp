/*
 * Delays the eating start until the holder offers a slot, by polling from a routine on the shared
 * runner.
 */
#include "game/Core/Interactable/InteractionBehavior/ActorEatWithItemWait_InteractionBehavior.h"

#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Interactable::InteractionBehavior {

void ActorEatWithItemWait_InteractionBehavior::DoNeedInteraction() {
  SetInteractionStart();
  ::Core::Infrastructure::CoroutineRunner::StartRoutine(
      WaitForItemRoutine(Engine::Ptr<ActorEatWithItemWait_InteractionBehavior>(this)));
}

Engine::Routine ActorEatWithItemWait_InteractionBehavior::WaitForItemRoutine(
    Engine::Ptr<ActorEatWithItemWait_InteractionBehavior> step) {
  // Tested again after each wait, as the step may be destroyed meanwhile.
  while (step) {
    auto* holder = step->EatHolder();
    if (holder && holder->GetFirstAvailableSlot()) break;
    co_await Engine::WaitForSeconds{step->timeStepToGetSlot};
  }
  if (!step) co_return;
  // The qualified call matters: a virtual one would re-enter this class's override and begin
  // another wait.
  step->ActorEat_InteractionBehavior::DoNeedInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
