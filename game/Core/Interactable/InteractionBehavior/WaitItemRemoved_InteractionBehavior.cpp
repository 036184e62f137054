/*
 * Listens to a holder from the moment the step is needed and completes on the first removal of the
 * needed kind. The kind is settled in DoNeedInteraction and dropped by EndWatch.
 */
#include "game/Core/Interactable/InteractionBehavior/WaitItemRemoved_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void WaitItemRemoved_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  currentItem = nullptr;
  // Read at each need, so a generator's current choice is used. If this ends up null, no removal
  // matches.
  needItem = isUseGenerateItemBehavior ? (generatedNeedItem ? generatedNeedItem->needItem : nullptr) : needItemData;
  if (!itemsHolder) return;
  // Removing first keeps a repeated need from subscribing twice.
  itemsHolder->OnItemRemoved.Remove(this, &WaitItemRemoved_InteractionBehavior::ItemsHolder_OnItemRemoved);
  itemsHolder->OnItemRemoved.Add(this, &WaitItemRemoved_InteractionBehavior::ItemsHolder_OnItemRemoved);
}

void WaitItemRemoved_InteractionBehavior::ItemsHolder_OnItemRemoved(ItemHolderBase*, Item* item) {
  if (!IsNeededKind(item)) return;
  currentItem = item;
  CompleteInteraction();
}

void WaitItemRemoved_InteractionBehavior::EndWatch() {
  if (itemsHolder) itemsHolder->OnItemRemoved.Remove(this, &WaitItemRemoved_InteractionBehavior::ItemsHolder_OnItemRemoved);
  // currentItem is left alone, so the removed item can still be read after the step has finished.
  needItem = nullptr;
}

void WaitItemRemoved_InteractionBehavior::DoCompleteInteraction() { EndWatch(); }

void WaitItemRemoved_InteractionBehavior::OnDestroy() {
  if (itemsHolder) itemsHolder->OnItemRemoved.Remove(this, &WaitItemRemoved_InteractionBehavior::ItemsHolder_OnItemRemoved);
  InteractionBehaviorBase::OnDestroy();
}

}  // namespace Core::Interactable::InteractionBehavior
