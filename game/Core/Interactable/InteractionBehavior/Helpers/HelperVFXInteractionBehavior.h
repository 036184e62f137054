#pragma once
// Plays a particle effect when its step starts or completes.
#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/InteractionBehavior/Helpers/HelperBaseInteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class HelperVFXInteractionBehavior : public HelperBaseInteractionBehavior {
 public:
  Engine::Ptr<Engine::ParticleSystem> vfx;

 protected:
  void OnStartInteraction(InteractionBehaviorBase* interactionBehavior) override { OnCompleteInteraction(interactionBehavior); }
  void OnCompleteInteraction(InteractionBehaviorBase* /*interactionBehavior*/) override {
    if (vfx) vfx->Play();
  }
};

}  // namespace Core::Interactable::InteractionBehavior
