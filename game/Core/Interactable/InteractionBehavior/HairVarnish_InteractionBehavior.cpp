/*
 * Runs the tool travel with one fixed particle and varnishes the customer's hair on completion.
 * Travel begins only if the worker has a tool, and both stop and completion end it.
 */
#include "game/Core/Interactable/InteractionBehavior/HairVarnish_InteractionBehavior.h"

#include "game/Core/Interactable/InteractionBehavior/ToolStepParts.h"

namespace Core::Interactable::InteractionBehavior {

void HairVarnish_InteractionBehavior::StartInteraction() {
  TravellingTool_InteractionBehavior::StartInteraction();
  Engine::Ptr<ToolTravel::Item> item = WorkerTool();
  if (item) ToolTravel::Begin(Travel(), TravelState(), item.get());
}

void HairVarnish_InteractionBehavior::StopInteraction() {
  ToolTravel::End(Travel(), TravelState());
  TravellingTool_InteractionBehavior::StopInteraction();
}

void HairVarnish_InteractionBehavior::CompleteInteraction() {
  // The base completes first, so the customer's hair is looked up only after that call has
  // returned.
  TravellingTool_InteractionBehavior::CompleteInteraction();
  ToolTravel::End(Travel(), TravelState());
  if (varnishCompleteParticle) varnishCompleteParticle->Play();
  if (auto* hair = ToolStepParts::HairOf(WorkActor())) hair->HairVarnish();
}

void HairVarnish_InteractionBehavior::InteractableArea_OnExitArea(Character* character) {
  ExitWithHandBack(character);
}

}  // namespace Core::Interactable::InteractionBehavior
