#pragma once
// Eating that waits for something to eat: the step is active at once but starts (and raises its
// start) only when a landed item is there, looking again every few tenths of a second.
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractionBehavior/ActorEat_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class ActorEatWithItemWait_InteractionBehavior : public ActorEat_InteractionBehavior {
 public:
  float timeStepToGetSlot = 0.2f;

  void SetInteractionStart() {
    isComplete = false;
    interactionActive = true;
  }

  void DoNeedInteraction() override;

 private:
  // Runs on the shared routine host, so the step's object being switched off does not stop it.
  static Engine::Routine WaitForItemRoutine(Engine::Ptr<ActorEatWithItemWait_InteractionBehavior> step);
};

}  // namespace Core::Interactable::InteractionBehavior
