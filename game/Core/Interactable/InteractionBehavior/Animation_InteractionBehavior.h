#pragma once
// Plays an animation state on the served customer; after animationTime (real time) the state's
// out-parameters are applied to whoever is served then, and the step completes, or, with
// skipComplete, has completed at once and only reports the end.
#include "engine/tween/Tween.h"
#include "game/Core/Characters/Actors/AnimationSelector.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class Animation_InteractionBehavior : public InteractionBehaviorBase, public ISkipComplete_Interaction {
 public:
  Core::Characters::Actors::AnimationSelector animationSelector;
  bool skipComplete = false;
  Core::Characters::Actors::CharacterAnimationTransition transitionSettings;
  float animationTime = 0.1f;

  bool SkipComplete() const override { return skipComplete; }
  Engine::Event<InteractionBehaviorBase*>& OnSkipCompleteInteraction() override { return onSkipCompleteInteraction_; }

  void DoNeedInteraction() override;

 private:
  void AnimationEnded();

  Engine::Event<InteractionBehaviorBase*> onSkipCompleteInteraction_;
};

}  // namespace Core::Interactable::InteractionBehavior
