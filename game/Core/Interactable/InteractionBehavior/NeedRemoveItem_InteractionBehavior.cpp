/*
 * Publishes a request for a removal and ends it when a matching item leaves the holder. The base
 * class provides the kind and the watch; this one adds the bar and the carry task events.
 * CloseRequest is the common end, reached from completion or, with skipComplete, from a removal
 * that comes after the step has completed.
 */
#include "game/Core/Interactable/InteractionBehavior/NeedRemoveItem_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

NeedRemoveItem_InteractionBehavior::ItemsCarrierTask NeedRemoveItem_InteractionBehavior::NewTask() {
  return ItemsCarrierTask(Engine::Ptr<Interactions::INeedInteraction_Item>(this), nullptr, NeededKind());
}

void NeedRemoveItem_InteractionBehavior::Init() {
  WaitItemRemoved_InteractionBehavior::Init();
  if (progressBar) progressBar->HideImmediately();
}

void NeedRemoveItem_InteractionBehavior::DoNeedInteraction() {
  WaitItemRemoved_InteractionBehavior::DoNeedInteraction();
  if (progressBar) {
    progressBar->SetIcon(needItem ? needItem->icon : nullptr);
    progressBar->Show();
  }
  if (!onInteractionNeed_Item_.Empty()) onInteractionNeed_Item_.Invoke(NewTask());
  // Comes last, so the bar and the task are out before the owner moves on.
  if (skipComplete) CompleteInteraction();
}

void NeedRemoveItem_InteractionBehavior::ItemsHolder_OnItemRemoved(ItemHolderBase*, Item* item) {
  if (!IsNeededKind(item)) return;
  currentItem = item;
  // A step already completed through skipComplete must not complete twice, so only the request is
  // closed.
  if (isComplete) {
    CloseRequest();
  } else {
    CompleteInteraction();
  }
  onSkipCompleteInteraction_.Invoke(this);
}

void NeedRemoveItem_InteractionBehavior::CloseRequest() {
  if (progressBar) progressBar->HideImmediately();
  if (!onInteractionComplete_Item_.Empty()) onInteractionComplete_Item_.Invoke(NewTask());
  EndWatch();
}

void NeedRemoveItem_InteractionBehavior::DoCompleteInteraction() {
  if (!skipComplete) CloseRequest();
}

bool NeedRemoveItem_InteractionBehavior::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  tasks.clear();
  if (needItem) tasks.push_back(NewTask());
  return !tasks.empty();
}

}  // namespace Core::Interactable::InteractionBehavior
