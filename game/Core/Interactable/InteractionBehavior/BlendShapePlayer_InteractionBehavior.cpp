/*
 * Picks an animator, plays or stops one shape on the given channel, and completes in the same call
 * whether or not an animator was found.
 */
#include "game/Core/Interactable/InteractionBehavior/BlendShapePlayer_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable::InteractionBehavior {

void BlendShapePlayer_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  Engine::Ptr<Core::BlendShapeAnimator> target = animator;
  // The fixed animator is no fallback here: with fromContext set, a missing place, customer or
  // child animator leaves target null, and nothing is played or stopped.
  if (fromContext) {
    Core::Characters::Actors::Actor* actor = WorkInteractablePlace() ? WorkInteractablePlace()->CurrentActor() : nullptr;
    target = actor ? actor->gameObject()->GetComponentInChildren<Core::BlendShapeAnimator>() : nullptr;
  }
  if (target) {
    if (playerMode == PlayerMode::Play) target->PlayBlendShape(blendShape, blendShapeChannel);
    else target->StopBlendShape(blendShape, blendShapeChannel);
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
