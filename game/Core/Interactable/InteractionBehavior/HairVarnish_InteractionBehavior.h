#pragma once
// The hair varnish: the varnish travels round the customer's head (restarting when the work is
// started again) and on completion the customer's hair is varnished.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/InteractionBehavior/AnimatedTool_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/ToolTravel.h"

namespace Core::Interactable::InteractionBehavior {

class HairVarnish_InteractionBehavior : public AnimatedTool_InteractionBehavior {
 public:
  Engine::Ptr<Engine::ParticleSystem> varnishCompleteParticle;
  Engine::Ptr<Engine::ParticleSystem> varnishProcessParticle;
  std::vector<Engine::Ptr<Engine::Transform>> interactItemAnimatePath;
  float oneCircleTime = 2.0f;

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
