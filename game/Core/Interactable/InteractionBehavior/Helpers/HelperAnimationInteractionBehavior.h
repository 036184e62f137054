#pragma once
// Plays an animation on the served customer when its step starts or completes, and sets the
// selector's out-parameters a moment later (real time).
#include "engine/tween/Tween.h"
#include "game/Core/Characters/Actors/AnimationSelector.h"
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperBaseInteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class HelperAnimationInteractionBehavior : public HelperBaseInteractionBehavior {
 public:
  ::Core::Characters::Actors::AnimationSelector animationSelector;
  ::Core::Characters::Actors::CharacterAnimationTransition transitionSettings;
  float animationTime = 0.1f;

 protected:
  void OnStartInteraction(InteractionBehaviorBase* interactionBehavior) override { OnCompleteInteraction(interactionBehavior); }
  void OnCompleteInteraction(InteractionBehaviorBase* interactionBehavior) override;
};

}  // namespace Core::Interactable::InteractionBehavior
