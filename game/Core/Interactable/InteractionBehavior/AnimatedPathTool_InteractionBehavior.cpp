/*
 * Adds a travelling tool item to the animated tool step. Starting the work takes the worker's tool
 * and sends it round animationPath, and stopping or completing ends the travel. The travel's state
 * lives in the step's own fields, so the same item can be handed back when a character leaves the
 * area.
 */
#include "game/Core/Interactable/InteractionBehavior/AnimatedPathTool_InteractionBehavior.h"

#include "game/Core/Interactable/InteractionBehavior/ToolStepParts.h"

namespace Core::Interactable::InteractionBehavior {

ToolTravel::Setup AnimatedPathTool_InteractionBehavior::Travel() {
  return {this, &animationPath, perCircleTime, processParticles.get(), isAttachProcessParticle, true, true};
}

void AnimatedPathTool_InteractionBehavior::StartInteraction() {
  // A second start during the work would begin the travel again while the first is still running.
  if (interactionProceed) return;
  AnimatedTool_InteractionBehavior::StartInteraction();
  Engine::Ptr<ToolTravel::Item> item = ToolStepParts::LastTool(workCharacter.get(), NeedItem.get());
  // Without a matching tool on the worker the timed work still runs, only with nothing travelling.
  if (item) ToolTravel::Begin(Travel(), TravelState(), item.get());
}

void AnimatedPathTool_InteractionBehavior::StopInteraction() {
  AnimatedTool_InteractionBehavior::StopInteraction();
  ToolTravel::End(Travel(), TravelState());
}

void AnimatedPathTool_InteractionBehavior::CompleteInteraction() {
  if (!interactionProceed) return;
  ToolTravel::End(Travel(), TravelState());
  if (completeParticle) completeParticle->Play();
  AnimatedTool_InteractionBehavior::CompleteInteraction();
}

void AnimatedPathTool_InteractionBehavior::InteractableArea_OnExitArea(Character* character) {
  if (!ToolTravel::HasVisual(character)) return;
  // Handed back before the base handler, which may stop the work and forget the worker.
  ToolTravel::HandBack(animatedItem.get(), character);
  AnimatedTool_InteractionBehavior::InteractableArea_OnExitArea(character);
}

}  // namespace Core::Interactable::InteractionBehavior
