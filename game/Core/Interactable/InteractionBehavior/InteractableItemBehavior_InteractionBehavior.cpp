#include "game/Core/Interactable/InteractionBehavior/InteractableItemBehavior_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Interactable/InteractionBehavior/StepItems.h"

namespace Core::Interactable::InteractionBehavior {

void InteractableItemBehavior_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  auto* slot = itemsHolder ? itemsHolder->GetFirstAvailableSlot() : nullptr;
  if (slot && slot->item) {
    StepItems::ApplyTransferMode(*slot->item, mode, isRevert, WorkActor());
  } else {
    Engine::Log::Warning("Item step " + gameObject()->name() + " finds no landed item; nothing is taken or used", this);
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
