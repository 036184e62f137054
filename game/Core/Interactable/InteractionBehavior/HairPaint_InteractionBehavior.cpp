#include "game/Core/Interactable/InteractionBehavior/HairPaint_InteractionBehavior.h"

#include "game/Core/Interactable/InteractionBehavior/ToolStepParts.h"

namespace Core::Interactable::InteractionBehavior {

ToolTravel::Setup HairPaint_InteractionBehavior::Travel() {
  return {this, &interactItemAnimatePath, oneCircleTime, curPaintProcessParticle.get(), true, true, true};
}

void HairPaint_InteractionBehavior::StartInteraction() {
  if (interactionProceed) return;
  AnimatedTool_InteractionBehavior::StartInteraction();
  Engine::Ptr<ToolTravel::Item> item = ToolStepParts::LastTool(workCharacter.get(), NeedItem.get());
  if (!item) return;
  // A dye without a matching particle travels without one.
  curPaintProcessParticle = nullptr;
  for (const auto& part : processParticles) {
    if (part.itemType == item->Type()) {
      curPaintProcessParticle = part.particleSystem;
      break;
    }
  }
  ToolTravel::Begin(Travel(), TravelState(), item.get());
}

void HairPaint_InteractionBehavior::StopInteraction() {
  AnimatedTool_InteractionBehavior::StopInteraction();
  ToolTravel::End(Travel(), TravelState());
}

void HairPaint_InteractionBehavior::CompleteInteraction() {
  if (!interactionProceed) return;
  ToolTravel::End(Travel(), TravelState());
  if (paintCompleteParticle) paintCompleteParticle->Play();
  if (auto* hair = ToolStepParts::HairOf(WorkActor()); hair && NeedItem) hair->HairPaint(NeedItem->Type());
  AnimatedTool_InteractionBehavior::CompleteInteraction();
}

void HairPaint_InteractionBehavior::InteractableArea_OnExitArea(Character* character) {
  if (!ToolTravel::HasVisual(character)) return;
  ToolTravel::HandBack(animateItem.get(), character);
  AnimatedTool_InteractionBehavior::InteractableArea_OnExitArea(character);
}

}  // namespace Core::Interactable::InteractionBehavior
