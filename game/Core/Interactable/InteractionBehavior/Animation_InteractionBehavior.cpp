/*
 * Plays the selected state on the current actor and schedules AnimationEnded for animationTime
 * later. That callback applies the out-parameters, completes the step if it is still open and
 * raises the skip-complete event.
 */
#include "game/Core/Interactable/InteractionBehavior/Animation_InteractionBehavior.h"

#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable::InteractionBehavior {

namespace {
// Looked up afresh at the start and at the end, because the place may have another actor, or none,
// by then.
Core::Characters::Actors::CharacterAnimatorController* ServedAnimator(InteractablePlace* place) {
  Core::Characters::Actors::Actor* actor = place ? place->CurrentActor() : nullptr;
  return actor ? actor->AnimatorController() : nullptr;
}
}  // namespace

void Animation_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (auto* animator = ServedAnimator(WorkInteractablePlace()))
    animator->PlayAnimation(animationSelector.StateName, animationSelector.AnimatorLayer, animationSelector.Parameters,
                            transitionSettings);
  Engine::Ptr<Animation_InteractionBehavior> self(this);
  Engine::Tweening::DOVirtual::DelayedCall(
      animationTime,
      [self] {
        // The delayed call is not cancelled when the step is destroyed, so the step is tested when
        // the call fires.
        if (self) self->AnimationEnded();
      },
      true);
  if (skipComplete) CompleteInteraction();
}

void Animation_InteractionBehavior::AnimationEnded() {
  if (auto* animator = ServedAnimator(WorkInteractablePlace())) animator->ApplyParameters(animationSelector.OutParameters);
  // With skipComplete the step completed at its start, and this keeps it from completing twice.
  // The event below is raised in both modes.
  if (!isComplete) CompleteInteraction();
  onSkipCompleteInteraction_.Invoke(this);
}

}  // namespace Core::Interactable::InteractionBehavior
