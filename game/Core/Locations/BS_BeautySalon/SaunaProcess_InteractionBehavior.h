#pragma once
// The sauna's steam: a timed wait with its effects that uses up one bucket of water a worker left
// in its holder. Without water it still runs, and nobody is credited for it.
#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/InteractionBehavior/AutoWaitTime_InteractionBehavior.h"
#include "game/Core/InteractableItems/ItemHolder.h"

namespace Core::Interactable::InteractionBehavior {

class SaunaProcess_InteractionBehavior : public AutoWaitTime_InteractionBehavior {
 public:
  Engine::Ptr<Engine::ParticleSystem> processParticle;
  Engine::Ptr<Engine::ParticleSystem> startProcessParticle;
  Engine::Ptr<Core::InteractableItems::ItemHolder> waterItemsHolder;

  void StartInteraction() override;
  void CompleteInteraction() override;

 private:
  void ConsumeWater();
};

}  // namespace Core::Interactable::InteractionBehavior
