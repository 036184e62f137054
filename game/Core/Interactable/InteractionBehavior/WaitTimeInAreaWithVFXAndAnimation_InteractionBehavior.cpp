/*
 * Wraps the worker's stretch of an area wait in a start and a stop animation plus an effect.
 * StartInteraction looks up the controller of the character the area handler has just stored in
 * workCharacter. EndWork closes the stretch, both when the ticks stop and when the step finishes.
 */
#include "game/Core/Interactable/InteractionBehavior/WaitTimeInAreaWithVFXAndAnimation_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "game/Core/Characters/ICharacter.h"

namespace Core::Interactable::InteractionBehavior {

namespace {
// A worker without a controller is allowed; it just plays nothing.
void Play(Core::Characters::Actors::CharacterAnimatorController* controller,
          const Core::Characters::Actors::AnimationSelector& selector,
          const Core::Characters::Actors::CharacterAnimationTransition& transition) {
  if (controller) controller->PlayAnimation(selector.StateName, selector.AnimatorLayer, selector.Parameters, transition);
}
}  // namespace

void WaitTimeInAreaWithVFXAndAnimation_InteractionBehavior::StartInteraction() {
  WaitTimeBase_InteractionBehavior::StartInteraction();
  // Cleared first, so a worker that is no ICharacter does not drive the previous worker's
  // animator.
  characterAnimatorController = nullptr;
  if (Core::Characters::IInteractableObject* worker = workCharacter.get()) {
    if (auto character = worker->SceneObject()->GetComponent<Core::Characters::ICharacter>())
      characterAnimatorController = character->AnimatorController();
  }
  Play(characterAnimatorController.get(), animationSelectorStartInteract, transitionSettings);
  if (vfx) vfx->Play();
}

void WaitTimeInAreaWithVFXAndAnimation_InteractionBehavior::StopInteraction() {
  WaitTimeBase_InteractionBehavior::StopInteraction();
  workCharacter = nullptr;
  EndWork();
}

void WaitTimeInAreaWithVFXAndAnimation_InteractionBehavior::DoCompleteInteraction() {
  WaitTimeInArea_InteractionBehavior::DoCompleteInteraction();
  // The base has already cleared workCharacter here, which is why the controller is kept in a
  // field of its own.
  EndWork();
}

void WaitTimeInAreaWithVFXAndAnimation_InteractionBehavior::EndWork() {
  Play(characterAnimatorController.get(), animationSelectoStopInteract, transitionSettings);
  if (vfx) vfx->Stop();
  // Forgetting the controller means that a second EndWork, as when a stop is followed by the
  // completion, plays no second stop animation.
  characterAnimatorController = nullptr;
}

}  // namespace Core::Interactable::InteractionBehavior
