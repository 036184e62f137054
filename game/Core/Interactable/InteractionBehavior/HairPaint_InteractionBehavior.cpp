/*
 * Lets the worker's tool travel with a particle picked by its type, and colours the customer's
 * hair on completion. Start begins the travel, and stop and completion end it through the same
 * travel state. A start during the work and a completion outside it do nothing.
 */
#include "game/Core/Interactable/InteractionBehavior/HairPaint_InteractionBehavior.h"

#include "game/Core/Interactable/InteractionBehavior/ToolStepParts.h"

namespace Core::Interactable::InteractionBehavior {

void HairPaint_InteractionBehavior::StartInteraction() {
  if (interactionProceed) return;
  TravellingTool_InteractionBehavior::StartInteraction();
  Engine::Ptr<ToolTravel::Item> item = WorkerTool();
  if (!item) return;
  // A dye without a matching particle travels without one.
  curPaintProcessParticle = nullptr;
  for (const auto& part : processParticles) {
    if (part.itemType == item->Type()) {
      curPaintProcessParticle = part.particleSystem;
      break;
    }
  }
  // Travel() passes on the particle held in curPaintProcessParticle, so the choice above has to
  // come first.
  ToolTravel::Begin(Travel(), TravelState(), item.get());
}

void HairPaint_InteractionBehavior::StopInteraction() {
  TravellingTool_InteractionBehavior::StopInteraction();
  ToolTravel::End(Travel(), TravelState());
}

void HairPaint_InteractionBehavior::CompleteInteraction() {
  if (!interactionProceed) return;
  ToolTravel::End(Travel(), TravelState());
  if (paintCompleteParticle) paintCompleteParticle->Play();
  // The colour follows the needed kind, not the item in the worker's hands. Without a needed kind
  // the hair is left as it is and the step still completes.
  if (auto* hair = ToolStepParts::HairOf(WorkActor()); hair && NeedItem) hair->HairPaint(NeedItem->Type());
  TravellingTool_InteractionBehavior::CompleteInteraction();
}

void HairPaint_InteractionBehavior::InteractableArea_OnExitArea(Character* character) {
  ExitWithHandBack(character);
}

}  // namespace Core::Interactable::InteractionBehavior
