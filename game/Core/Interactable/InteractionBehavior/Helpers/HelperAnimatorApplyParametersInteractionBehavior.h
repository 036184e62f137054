#pragma once
// Sets animator parameters on the served customer when its step starts or completes.
#include "game/Core/Characters/Actors/AnimationSelector.h"
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperBaseInteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class HelperAnimatorApplyParametersInteractionBehavior : public HelperBaseInteractionBehavior {
 public:
  ::Core::Characters::Actors::AnimationSelector animationSelector;

 protected:
  void OnStartInteraction(InteractionBehaviorBase* interactionBehavior) override { OnCompleteInteraction(interactionBehavior); }
  void OnCompleteInteraction(InteractionBehaviorBase* interactionBehavior) override;
};

}  // namespace Core::Interactable::InteractionBehavior
