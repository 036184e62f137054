/*
 * Listens to the step on the same object and passes its start and completion to the two hooks of
 * the derived helper. Awake finds the step and subscribes according to the mode, and destruction
 * unsubscribes. Both events go through one method, which runs the reaction at once or after the
 * delay.
 */
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperBaseInteractionBehavior.h"

#include "engine/tween/DOTween.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable::InteractionBehavior {

void HelperBaseInteractionBehavior::Awake() {
  // Replaces whatever the field held before, so the helper follows the step found on its own
  // object.
  referenceInteractionBehavior = GetComponent<InteractionBehaviorBase>();
  Subscribe();
}

void HelperBaseInteractionBehavior::OnDestroy() { Unsubscribe(); }

void HelperBaseInteractionBehavior::Subscribe() {
  if (!referenceInteractionBehavior) return;
  // The mode is tested bit by bit: a value of 3 subscribes to both events, 2 to completion only.
  if (HasMode(ListenerMode::OnStart))
    startId_ = referenceInteractionBehavior->OnStartInteraction.Add(
        [this](InteractionBehaviorBase* step) { React(step, true); }, this);
  if (HasMode(ListenerMode::OnComplete))
    completeId_ = referenceInteractionBehavior->OnCompleteInteraction.Add(
        [this](InteractionBehaviorBase* step) { React(step, false); }, this);
}

void HelperBaseInteractionBehavior::Unsubscribe() {
  if (referenceInteractionBehavior) {
    referenceInteractionBehavior->OnStartInteraction.Remove(startId_);
    referenceInteractionBehavior->OnCompleteInteraction.Remove(completeId_);
  }
  startId_ = completeId_ = 0;
}

void HelperBaseInteractionBehavior::React(InteractionBehaviorBase* interactionBehavior, bool onStart) {
  Engine::Ptr<HelperBaseInteractionBehavior> self(this);
  Engine::Ptr<InteractionBehaviorBase> step(interactionBehavior);
  auto reaction = [self, step, onStart] {
    if (!self || !step) return;
    // Checked when the reaction runs, not when the event fires: with a delay of 0.5 s, a step no
    // longer working by then gets no reaction.
    if (self->onlyLocalContext && !step->InteractionProceed()) return;
    if (onStart) {
      self->OnStartInteraction(step.get());
    } else {
      self->OnCompleteInteraction(step.get());
    }
  };
  if (delay > 0.0f) {
    Engine::Tweening::DOVirtual::DelayedCall(delay, reaction, true);
  } else {
    reaction();
  }
}

::Core::Characters::Actors::Actor* HelperBaseInteractionBehavior::CurrentActor() const {
  // The place is asked on each call, so a delayed reaction gets the customer served at that
  // moment.
  InteractablePlace* place = referenceInteractionBehavior ? referenceInteractionBehavior->WorkInteractablePlace() : nullptr;
  return place ? place->CurrentActor() : nullptr;
}

}  // namespace Core::Interactable::InteractionBehavior
