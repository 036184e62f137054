#include "game/Core/Interactable/InteractionBehavior/Massage_InteractionBehavior.h"

#include "game/Core/Interactable/InteractionBehavior/ToolStepParts.h"

namespace Core::Interactable::InteractionBehavior {

ToolTravel::Setup Massage_InteractionBehavior::Travel() {
  return {this, &interactItemAnimatePath, oneCircleTime, massageProcessParticle.get(), true, false, false};
}

void Massage_InteractionBehavior::StartInteraction() {
  AnimatedTool_InteractionBehavior::StartInteraction();
  Engine::Ptr<ToolTravel::Item> item = ToolStepParts::LastTool(workCharacter.get(), NeedItem.get());
  if (item) ToolTravel::Begin(Travel(), TravelState(), item.get());
}

void Massage_InteractionBehavior::StopInteraction() {
  AnimatedTool_InteractionBehavior::StopInteraction();
  ToolTravel::End(Travel(), TravelState());
}

void Massage_InteractionBehavior::CompleteInteraction() {
  if (massageCompleteParticle) massageCompleteParticle->Play();
  ToolTravel::End(Travel(), TravelState());
  AnimatedTool_InteractionBehavior::CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
