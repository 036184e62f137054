#include "game/Core/Interactable/InteractionBehavior/HairVarnish_InteractionBehavior.h"

#include "game/Core/Interactable/InteractionBehavior/ToolStepParts.h"

namespace Core::Interactable::InteractionBehavior {

ToolTravel::Setup HairVarnish_InteractionBehavior::Travel() {
  return {this, &interactItemAnimatePath, oneCircleTime, varnishProcessParticle.get(), true, true, true};
}

void HairVarnish_InteractionBehavior::StartInteraction() {
  AnimatedTool_InteractionBehavior::StartInteraction();
  Engine::Ptr<ToolTravel::Item> item = ToolStepParts::LastTool(workCharacter.get(), NeedItem.get());
  if (item) ToolTravel::Begin(Travel(), TravelState(), item.get());
}

void HairVarnish_InteractionBehavior::StopInteraction() {
  ToolTravel::End(Travel(), TravelState());
  AnimatedTool_InteractionBehavior::StopInteraction();
}

void HairVarnish_InteractionBehavior::CompleteInteraction() {
  AnimatedTool_InteractionBehavior::CompleteInteraction();
  ToolTravel::End(Travel(), TravelState());
  if (varnishCompleteParticle) varnishCompleteParticle->Play();
  if (auto* hair = ToolStepParts::HairOf(WorkActor())) hair->HairVarnish();
}

void HairVarnish_InteractionBehavior::InteractableArea_OnExitArea(Character* character) {
  if (!ToolTravel::HasVisual(character)) return;
  ToolTravel::HandBack(animateItem.get(), character);
  AnimatedTool_InteractionBehavior::InteractableArea_OnExitArea(character);
}

}  // namespace Core::Interactable::InteractionBehavior
