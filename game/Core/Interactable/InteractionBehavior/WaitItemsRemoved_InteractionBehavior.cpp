/*
 * Narrows the inherited removal handler so that the last item of the kind completes the step.
 */
#include "game/Core/Interactable/InteractionBehavior/WaitItemsRemoved_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

void WaitItemsRemoved_InteractionBehavior::ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item) {
  if (!IsNeededKind(item)) return;
  currentItem = item;
  // With two of the kind held, the first removal still finds one and only the second completes.
  if (holder && !holder->HasItem(NeededKind())) CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
