/*
 * Plays the selector's state on the customer's animator, then sets the out-parameters from a
 * delayed call. Without a customer or an animator nothing happens.
 */
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperAnimationInteractionBehavior.h"

#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"

namespace Core::Interactable::InteractionBehavior {

void HelperAnimationInteractionBehavior::OnCompleteInteraction(InteractionBehaviorBase* /*interactionBehavior*/) {
  auto* actor = CurrentActor();
  if (!actor || !actor->AnimatorController()) return;
  // The delayed call keeps this controller, so the out-parameters go to the customer who was
  // animated, even if the place serves another by then.
  Engine::Ptr<::Core::Characters::Actors::CharacterAnimatorController> controller(actor->AnimatorController());
  controller->PlayAnimation(animationSelector.StateName, animationSelector.AnimatorLayer, animationSelector.Parameters,
                            transitionSettings);
  Engine::Ptr<HelperAnimationInteractionBehavior> self(this);
  Engine::Tweening::DOVirtual::DelayedCall(
      animationTime,
      [self, controller] {
        if (self && controller) controller->ApplyParameters(self->animationSelector.OutParameters);
      },
      true);
}

}  // namespace Core::Interactable::InteractionBehavior
