/*
 * Holds a step until its gate is open. The start either schedules completion or leaves the step
 * waiting, and ChangeActive finishes a waiting step when it opens the gate; isStartedBehavior
 * links the two.
 */
#include "game/Core/Interactable/InteractionBehavior/Transistor_InteractionBehavior.h"

#include "engine/tween/DOTween.h"

namespace Core::Interactable::InteractionBehavior {

void Transistor_InteractionBehavior::Init() {
  isActive = defaultActiveState;
  InteractionBehaviorBase::Init();
}

void Transistor_InteractionBehavior::DoNeedInteraction() {
  isStartedBehavior = true;
  if (isActive) {
    Engine::Ptr<Transistor_InteractionBehavior> self(this);
    pendingComplete_ = Engine::Tweening::DOVirtual::DelayedCall(
        0.01f,
        [self] {
          if (self) self->CompleteInteraction();
        },
        true);
  }
  // These lines set the start state and raise the start event here, as the base method is not
  // called.
  isComplete = false;
  interactionActive = true;
  OnStartInteraction.Invoke(this);
  interactionProceed = true;
}

void Transistor_InteractionBehavior::DoCompleteInteraction() { isStartedBehavior = false; }

void Transistor_InteractionBehavior::CompleteInteraction() {
  InteractionBehaviorBase::CompleteInteraction();
  OnComplete.Invoke();
}

void Transistor_InteractionBehavior::ChangeActive(bool active, bool invokeEvent) {
  // Set before the event, so a listener reads the new state and may change it again through
  // ChangeActive.
  isActive = active;
  if (invokeEvent) OnChanged.Invoke(active);
  if (active && isStartedBehavior) CompleteInteraction();
}

void Transistor_InteractionBehavior::OnDestroy() {
  // A destroyed gate completes nothing.
  if (pendingComplete_.IsActive()) pendingComplete_.Kill();
}

}  // namespace Core::Interactable::InteractionBehavior
