/*
 * Passes a state to the target gate, then starts and soon completes itself. The pending completion
 * is kept so that OnDestroy can cancel it.
 */
#include "game/Core/Interactable/InteractionBehavior/TransistorActivator_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void TransistorActivator_InteractionBehavior::DoNeedInteraction() {
  if (targetTransistor) {
    targetTransistor->ChangeActive(changeStateTo, true);
  } else {
    // A lack of target is only logged: the step still completes and the chain goes on.
    Engine::Log::Error("Transistor activator " + gameObject()->name() + " has no target transistor", this);
  }
  InteractionBehaviorBase::DoNeedInteraction();
  pendingComplete_ = StepDelays::CompleteAfter(this);
}

void TransistorActivator_InteractionBehavior::OnDestroy() { StepDelays::Cancel(pendingComplete_); }

}  // namespace Core::Interactable::InteractionBehavior
