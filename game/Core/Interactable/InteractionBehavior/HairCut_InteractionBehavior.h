#pragma once
// The hair cut: shears particles and the worker's shears animation while working, and on
// completion a completion particle and the cut. The owner's finishing runs the stop and completion
// effects again, so a normal run plays the completion particle and cuts twice.
#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/InteractionBehavior/AnimatedTool_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class HairCut_InteractionBehavior : public AnimatedTool_InteractionBehavior {
 public:
  Engine::Ptr<Engine::ParticleSystem> cutParticle;
  Engine::Ptr<Engine::ParticleSystem> cutCompleteParticle;

  void StartInteraction() override;
  void StopInteraction() override;
  void CompleteInteraction() override;
  void DoCompleteInteraction() override;

 private:
  void StopEffect();
  void CompleteEffect();
};

}  // namespace Core::Interactable::InteractionBehavior
