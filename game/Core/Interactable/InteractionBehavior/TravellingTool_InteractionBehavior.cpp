/*
 * Finds the worker's tool through ToolStepParts and, when a character leaves, hands the item back
 * before the base class handles the exit; a character without a visual gets neither.
 */
#include "game/Core/Interactable/InteractionBehavior/TravellingTool_InteractionBehavior.h"

#include "game/Core/Interactable/InteractionBehavior/ToolStepParts.h"

namespace Core::Interactable::InteractionBehavior {

Engine::Ptr<ToolTravel::Item> TravellingTool_InteractionBehavior::WorkerTool() {
  return ToolStepParts::LastTool(workCharacter.get(), NeedItem.get());
}

void TravellingTool_InteractionBehavior::ExitWithHandBack(Character* character) {
  if (!ToolTravel::HasVisual(character)) return;
  ToolTravel::HandBack(animateItem.get(), character);
  AnimatedTool_InteractionBehavior::InteractableArea_OnExitArea(character);
}

}  // namespace Core::Interactable::InteractionBehavior
