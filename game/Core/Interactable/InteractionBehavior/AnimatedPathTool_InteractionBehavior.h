#pragma once
// An animated tool whose tool item travels round a loop of points while the worker works, with
// process particles riding on it and a completion effect.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractionBehavior/AnimatedTool_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ToolTravel.h"

namespace Core::Interactable::InteractionBehavior {

class AnimatedPathTool_InteractionBehavior : public AnimatedTool_InteractionBehavior {
 public:
  Engine::Ptr<Engine::ParticleSystem> completeParticle;
  Engine::Ptr<Engine::ParticleSystem> processParticles;
  std::vector<Engine::Ptr<Engine::Transform>> animationPath;
  float perCircleTime = 2.0f;
  bool isAttachProcessParticle = true;

  Engine::Ptr<ToolTravel::Item> animatedItem;
  Engine::Ptr<Engine::Transform> animatedItemParent;
  Engine::RoutineHandle animationRoutine;

  void StartInteraction() override;
  void StopInteraction() override;
  void CompleteInteraction() override;
  void InteractableArea_OnExitArea(Character* character) override;

 protected:
  ToolTravel::Setup Travel();
  ToolTravel::State TravelState() { return {animatedItem, animatedItemParent, animationRoutine}; }
};

}  // namespace Core::Interactable::InteractionBehavior
