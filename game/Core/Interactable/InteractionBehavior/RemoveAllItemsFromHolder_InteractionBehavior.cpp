/*
 * Runs the removal as a coroutine that takes one matching item per pass and completes the step
 * when it ends, even if nothing matched.
 */
#include "game/Core/Interactable/InteractionBehavior/RemoveAllItemsFromHolder_InteractionBehavior.h"

#include "game/Core/Interactable/InteractionBehavior/RemoveItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/StepItems.h"

namespace Core::Interactable::InteractionBehavior {

using ::Core::InteractableItems::ItemHolderBase;
using ::Core::InteractableItems::Items::Item;

void RemoveAllItemsFromHolder_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  // Ends a routine left from an earlier run, so two loops don't empty the holder together.
  StopCoroutine(removeRoutine);
  removeRoutine = StartCoroutine(RemoveRoutine());
}

Engine::Routine RemoveAllItemsFromHolder_InteractionBehavior::RemoveRoutine() {
  Engine::Ptr<ItemHolderBase> holder(SourceHolder(*this, removeSource, itemsHolder.get()));
  Engine::Ptr<Item> item;
  // The holder is checked again on every pass because it can disappear during the frame's wait.
  // With three matching items in Multiple mode, the fourth pass finds none and ends the loop.
  while (holder && holder->TryGetFirstAvailableItem(removeType, item)) {
    holder->RemoveItem(item.get(), true, true, true);
    if (item) StepItems::Despawn(*item, withVFX);
    if (removeMode == RemoveMode::Single) break;
    co_await Engine::NextFrame{};
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
