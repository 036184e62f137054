#pragma once
// The massage: the oil item travels round the customer in world space (restarting when the work is
// started again), with a completion particle; the customer's look does not change.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/InteractionBehavior/AnimatedTool_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ToolTravel.h"

namespace Core::Interactable::InteractionBehavior {

class Massage_InteractionBehavior : public AnimatedTool_InteractionBehavior {
 public:
  Engine::Ptr<Engine::ParticleSystem> massageCompleteParticle;
  Engine::Ptr<Engine::ParticleSystem> massageProcessParticle;
  std::vector<Engine::Ptr<Engine::Transform>> interactItemAnimatePath;
  float oneCircleTime = 2.0f;

  Engine::Ptr<ToolTravel::Item> animateItem;
  Engine::Ptr<Engine::Transform> animateItemDefaultParrent;
  Engine::RoutineHandle interactionAnimationRoutine;

  void StartInteraction() override;
  void StopInteraction() override;
  void CompleteInteraction() override;

 private:
  ToolTravel::Setup Travel();
  ToolTravel::State TravelState() { return {animateItem, animateItemDefaultParrent, interactionAnimationRoutine}; }
};

}  // namespace Core::Interactable::InteractionBehavior
