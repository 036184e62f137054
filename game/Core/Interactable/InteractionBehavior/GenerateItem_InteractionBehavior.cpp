/*
 * Picks an item kind and keeps it in a field for other steps to read, with the fixed kind as the
 * fallback. Set-up and start both pick, so the kind may change between them.
 */
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"

#include "engine/core/Log.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void GenerateItem_InteractionBehavior::Choose() {
  if (!isUsedItemGenerator) {
    needItem = itemData;
    return;
  }
  if (!itemType_WeightedGenerator) {
    Engine::Log::Warning("Item generator step " + name() + " has no generator; it asks for its fixed kind", this);
    needItem = itemData;
    return;
  }
  needItem = itemType_WeightedGenerator->GetGeneratedValue();
}

void GenerateItem_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  Choose();
}

void GenerateItem_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  Choose();
  // The kind is chosen before the wait begins, so whatever follows completion reads the new one.
  StepDelays::CompleteAfter(this, 0.1f);
}

}  // namespace Core::Interactable::InteractionBehavior
