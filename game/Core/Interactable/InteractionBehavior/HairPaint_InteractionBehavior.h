#pragma once
// The hair dye: the dye item travels round the customer's head with the particle of its colour,
// and on completion the customer's hair takes the dye's colour.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/Core/InteractableItems/ItemType.h"
#include "game/Core/Interactable/InteractionBehavior/AnimatedTool_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ToolTravel.h"

namespace Core::Interactable::InteractionBehavior {

struct DyeParticlePart {
  ::ItemType itemType = ::ItemType::None;
  Engine::Ptr<Engine::ParticleSystem> particleSystem;
};

class HairPaint_InteractionBehavior : public AnimatedTool_InteractionBehavior {
 public:
  Engine::Ptr<Engine::ParticleSystem> paintCompleteParticle;
  std::vector<DyeParticlePart> processParticles;
  std::vector<Engine::Ptr<Engine::Transform>> interactItemAnimatePath;
  float oneCircleTime = 2.0f;

  Engine::Ptr<Engine::ParticleSystem> curPaintProcessParticle;
  Engine::Ptr<ToolTravel::Item> animateItem;
  Engine::Ptr<Engine::Transform> animateItemDefaultParrent;
  Engine::RoutineHandle interactionAnimationRoutine;

  void StartInteraction() override;
  void StopInteraction() override;
  void CompleteInteraction() override;
  void InteractableArea_OnExitArea(Character* character) override;

 private:
  ToolTravel::Setup Travel();
  ToolTravel::State TravelState() { return {animateItem, animateItemDefaultParrent, interactionAnimationRoutine}; }
};

}  // namespace Core::Interactable::InteractionBehavior
