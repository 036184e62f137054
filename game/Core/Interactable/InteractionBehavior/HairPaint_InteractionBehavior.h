#pragma once
// The hair dye: the dye item travels round the customer's head with the particle of its colour,
// and on completion the customer's hair takes the dye's colour.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/Core/InteractableItems/ItemType.h"
#include "game/Core/Interactable/InteractionBehavior/TravellingTool_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

struct DyeParticlePart {
  ::ItemType itemType = ::ItemType::None;
  Engine::Ptr<Engine::ParticleSystem> particleSystem;
};

class HairPaint_InteractionBehavior : public TravellingTool_InteractionBehavior {
 public:
  Engine::Ptr<Engine::ParticleSystem> paintCompleteParticle;
  std::vector<DyeParticlePart> processParticles;

  Engine::Ptr<Engine::ParticleSystem> curPaintProcessParticle;

  void StartInteraction() override;
  void StopInteraction() override;
  void CompleteInteraction() override;
  void InteractableArea_OnExitArea(Character* character) override;

 private:
  ToolTravel::Setup Travel() {
    return TravellingTool_InteractionBehavior::Travel(curPaintProcessParticle.get(), true, true);
  }
};

}  // namespace Core::Interactable::InteractionBehavior
