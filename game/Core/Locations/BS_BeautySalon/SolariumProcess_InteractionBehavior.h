#pragma once
// The tanning: a timed wait with its effect; at its end the customer is sunburnt and the payment
// is credited to whoever carried the customer in.
#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class SolariumProcess_InteractionBehavior : public AutoWaitTime_InteractionBehavior {
 public:
  Engine::Ptr<Engine::ParticleSystem> processParticle;

  void StartInteraction() override;
  void CompleteInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
