#pragma once
// The hair varnish: the varnish travels round the customer's head (restarting when the work is
// started again) and on completion the customer's hair is varnished.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/InteractionBehavior/TravellingTool_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class HairVarnish_InteractionBehavior : public TravellingTool_InteractionBehavior {
 public:
  Engine::Ptr<Engine::ParticleSystem> varnishCompleteParticle;
  Engine::Ptr<Engine::ParticleSystem> varnishProcessParticle;


  void StartInteraction() override;
  void StopInteraction() override;
  void CompleteInteraction() override;
  void InteractableArea_OnExitArea(Character* character) override;

 private:
  ToolTravel::Setup Travel() {
    return TravellingTool_InteractionBehavior::Travel(varnishProcessParticle.get(), true, true);
  }
};

}  // namespace Core::Interactable::InteractionBehavior
