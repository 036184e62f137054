#pragma once
// An area wait whose worker plays a start animation while it works and a stop animation when it
// leaves or the wait ends, with a particle effect running meanwhile.
#include "engine/render/ParticleSystem.h"
#include "game/Core/Characters/Actors/AnimationSelector.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Interactable/InteractionBehavior/WaitTimeInArea_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class WaitTimeInAreaWithVFXAndAnimation_InteractionBehavior : public WaitTimeInArea_InteractionBehavior {
 public:
  Engine::Ptr<Engine::ParticleSystem> vfx;
  Core::Characters::Actors::AnimationSelector animationSelectorStartInteract;
  Core::Characters::Actors::AnimationSelector animationSelectoStopInteract;
  Core::Characters::Actors::CharacterAnimationTransition transitionSettings;
  // The worker's controller while it works.
  Engine::Ptr<Core::Characters::Actors::CharacterAnimatorController> characterAnimatorController;

  void StartInteraction() override;
  void StopInteraction() override;
  void DoCompleteInteraction() override;

 private:
  void EndWork();
};

}  // namespace Core::Interactable::InteractionBehavior
