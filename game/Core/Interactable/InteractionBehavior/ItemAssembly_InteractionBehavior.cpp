/*
 * Puts the holder's last slot at the reference model's pose when the need step starts, and swaps
 * the arrived item for that model. Both the arrival and an immediate completion switch the model
 * on before they complete the step, so what runs at completion finds the part shown.
 */
#include "game/Core/Interactable/InteractionBehavior/ItemAssembly_InteractionBehavior.h"

#include "engine/core/Transform.h"
#include "game/Core/Interactable/InteractionBehavior/StepItems.h"
#include "game/Core/InteractableItems/ItemHolder.h"

namespace Core::Interactable::InteractionBehavior {

void ItemAssembly_InteractionBehavior::DoNeedInteraction() {
  NeedItem_InteractionBehavior::DoNeedInteraction();
  if (!itemsHolder || itemsHolder->Slots().empty() || !referenceModel) return;
  const auto& last = itemsHolder->Slots().back();
  if (last) last->transform()->SetPositionAndRotation(referenceModel->transform()->position(), referenceModel->transform()->rotation());
}

void ItemAssembly_InteractionBehavior::ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) {
  if (item) {
    // Tested again after the despawn: the removal is left out if the pointer has become empty by
    // then.
    Engine::Ptr<Item> part(item);
    StepItems::Despawn(*part, false);
    if (holder && part) holder->RemoveItem(part.get(), true, true, true);
  }
  if (referenceModel) referenceModel->SetActive(true);
  if (!isComplete) CompleteInteraction();
}

void ItemAssembly_InteractionBehavior::CompleteImmediately() {
  if (referenceModel) referenceModel->SetActive(true);
  NeedItem_InteractionBehavior::CompleteImmediately();
}

}  // namespace Core::Interactable::InteractionBehavior
