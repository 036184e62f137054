/*
 * Ties the tool's travel to the work: starting begins it if the worker has a tool item, while
 * stopping and completing both end it.
 */
#include "game/Core/Interactable/InteractionBehavior/Massage_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void Massage_InteractionBehavior::StartInteraction() {
  TravellingTool_InteractionBehavior::StartInteraction();
  Engine::Ptr<ToolTravel::Item> item = WorkerTool();
  if (item) ToolTravel::Begin(Travel(), TravelState(), item.get());
}

void Massage_InteractionBehavior::StopInteraction() {
  TravellingTool_InteractionBehavior::StopInteraction();
  ToolTravel::End(Travel(), TravelState());
}

void Massage_InteractionBehavior::CompleteInteraction() {
  if (massageCompleteParticle) massageCompleteParticle->Play();
  // Ended before the base completes, so what runs at completion finds the travel already over.
  ToolTravel::End(Travel(), TravelState());
  TravellingTool_InteractionBehavior::CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
