#pragma once
// The massage: the oil item travels round the customer in world space (restarting when the work is
// started again), with a completion particle; the customer's look does not change.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/InteractionBehavior/TravellingTool_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class Massage_InteractionBehavior : public TravellingTool_InteractionBehavior {
 public:
  Engine::Ptr<Engine::ParticleSystem> massageCompleteParticle;
  Engine::Ptr<Engine::ParticleSystem> massageProcessParticle;


  void StartInteraction() override;
  void StopInteraction() override;
  void CompleteInteraction() override;

 private:
  ToolTravel::Setup Travel() {
    return TravellingTool_InteractionBehavior::Travel(massageProcessParticle.get(), false, false);
  }
};

}  // namespace Core::Interactable::InteractionBehavior
