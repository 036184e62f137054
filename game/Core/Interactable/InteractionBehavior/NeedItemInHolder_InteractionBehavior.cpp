/*
 * Checks the holder before asking for an item. Init opens the holder's filter for the generated
 * kind ahead of the first run, and a run either schedules its completion because the kind is
 * present or subscribes to the holder and publishes a carry task. Delayed completions share
 * pendingComplete_, which both completion and destruction cancel.
 */
#include "game/Core/Interactable/InteractionBehavior/NeedItemInHolder_InteractionBehavior.h"

#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

void NeedItemInHolder_InteractionBehavior::Init() {
  NeedItem_InteractionBehavior::Init();
  if (progressBar) progressBar->HideImmediately();
  ::ItemData* kind = generatedNeedItem ? generatedNeedItem->NeedItem() : nullptr;
  // Must follow the base Init, which sets the filter to None.
  SetFilter(kind ? kind->Type() : ::ItemType::None);
}

bool NeedItemInHolder_InteractionBehavior::HolderHasKind() const {
  if (!itemsHolder) return false;
  return isCheckReserveItem ? itemsHolder->HasNotReservedItem(NeededKind()) : itemsHolder->HasItem(NeededKind());
}

void NeedItemInHolder_InteractionBehavior::DoNeedInteraction() {
  currentItem = nullptr;
  isComplete = false;  // not marked active: the owner only waits for the completion
  needItem = generatedNeedItem ? generatedNeedItem->needItem : nullptr;
  SetFilter(NeededKind());
  OnStartInteraction.Invoke(this);
  if (HolderHasKind()) {
    pendingComplete_ = StepDelays::CompleteAfter(this);
    return;
  }
  ShowBar();
  SubscribeHolder();
  OnInteractionNeed_Item().Invoke(NewTask());
}

// Unlike the base handler, this one leaves the filter on the kind and schedules completion
// whatever completeInOnAvailable says.
void NeedItemInHolder_InteractionBehavior::ItemsHolder_OnItemAdded(ItemHolderBase*, Item* item) {
  currentItem = item;
  pendingComplete_ = StepDelays::CompleteAfter(this);
}

void NeedItemInHolder_InteractionBehavior::CompleteInteraction() {
  // The landing may come before the delayed completion of the addition: one completion per run.
  StepDelays::Cancel(pendingComplete_);
  NeedItem_InteractionBehavior::CompleteInteraction();
}

void NeedItemInHolder_InteractionBehavior::OnDestroy() {
  // A delayed completion must not reach a destroyed step.
  StepDelays::Cancel(pendingComplete_);
  NeedItem_InteractionBehavior::OnDestroy();
}

}  // namespace Core::Interactable::InteractionBehavior
