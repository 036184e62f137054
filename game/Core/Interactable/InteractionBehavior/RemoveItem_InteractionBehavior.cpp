/*
 * Settles the item kind and the holder when the step starts, then polls the holder once a frame
 * until a matching item can be taken. SourceHolder is a free function, so other item steps choose
 * their holder by the same rule.
 */
#include "game/Core/Interactable/InteractionBehavior/RemoveItem_InteractionBehavior.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/StepItems.h"

namespace Core::Interactable::InteractionBehavior {

using ::Core::InteractableItems::ItemHolderBase;
using ::Core::InteractableItems::Items::Item;

ItemHolderBase* SourceHolder(const InteractionBehaviorBase& step, Enums::RemoveItemSource source, ItemHolderBase* authored) {
  // Every source other than FromActor gives the authored holder, which may be null.
  if (source != Enums::RemoveItemSource::FromActor) return authored;
  auto* actor = step.WorkInteractablePlace() ? step.WorkInteractablePlace()->CurrentActor() : nullptr;
  return actor ? actor->ItemsHolder() : nullptr;
}

void RemoveItem_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  StopCoroutine(removeRoutine);
  removeRoutine = StartCoroutine(RemoveRoutine());
}

Engine::Routine RemoveItem_InteractionBehavior::RemoveRoutine() {
  // The kind comes from the generating step's needed item or from fixed data. It is read before
  // the first wait, so a later change there does not affect this run.
  const ::ItemData* data = isUseGenerateItemBehavior ? (itemToRemove ? itemToRemove->NeedItem() : nullptr) : itemDataToRemove.get();
  const ::ItemType kind = data ? data->Type() : ::ItemType::None;
  Engine::Ptr<ItemHolderBase> holder(SourceHolder(*this, removeSource, itemsHolderBase.get()));
  co_await Engine::NextFrame{};
  Engine::Ptr<Item> item;
  while (!holder || !holder->TryGetFirstAvailableItem(kind, item)) co_await Engine::NextFrame{};
  holder->RemoveItem(item.get(), isSortItemSlots, true, true);
  // withVFX matters only when withAnimation is set.
  if (withAnimation && item) StepItems::Despawn(*item, withVFX);
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
