/*
 * Looks up the place's current customer when the reaction runs and applies the selector's
 * parameters to its animator, or does nothing if either is missing.
 */
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperAnimatorApplyParametersInteractionBehavior.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"

namespace Core::Interactable::InteractionBehavior {

void HelperAnimatorApplyParametersInteractionBehavior::OnCompleteInteraction(InteractionBehaviorBase* /*interactionBehavior*/) {
  auto* actor = CurrentActor();
  if (actor && actor->AnimatorController()) actor->AnimatorController()->ApplyParameters(animationSelector.Parameters);
}

}  // namespace Core::Interactable::InteractionBehavior
