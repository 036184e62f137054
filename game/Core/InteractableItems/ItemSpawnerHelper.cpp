/*
 * Hides the holder's areas when its last item leaves and shows them when a first one arrives.
 * Awake subscribes whatever hideAreaWhileEmpty says, and the handlers test it on each event, so a
 * change at run time takes effect at the next event.
 */
#include "game/Core/InteractableItems/ItemSpawnerHelper.h"

void ItemSpawnerHelper::OnValidate() {
  if (!itemsSpawner) itemsSpawner = GetComponent<Core::InteractableItems::Items::ItemSpawner>();
}

void ItemSpawnerHelper::Awake() {
  if (!itemsSpawner) return;
  subscribedHolder_ = itemsSpawner->ItemsHolder();
  if (!subscribedHolder_) return;
  subscribedHolder_->OnFirstItemAdded.Add(this, &ItemSpawnerHelper::ItemsHolder_OnFirstItemAdded);
  subscribedHolder_->OnLastItemRemoved.Add(this, &ItemSpawnerHelper::ItemsHolder_OnLastItemRemoved);
  // The events report only changes, so a holder that is empty from the start has to be handled
  // here.
  if (hideAreaWhileEmpty && itemsSpawner->IsEmpty()) subscribedHolder_->HideInteractableAreas(true);
}

void ItemSpawnerHelper::OnDestroy() {
  if (!subscribedHolder_) return;
  subscribedHolder_->OnFirstItemAdded.Remove(this, &ItemSpawnerHelper::ItemsHolder_OnFirstItemAdded);
  subscribedHolder_->OnLastItemRemoved.Remove(this, &ItemSpawnerHelper::ItemsHolder_OnLastItemRemoved);
  subscribedHolder_ = nullptr;
}

void ItemSpawnerHelper::ItemsHolder_OnFirstItemAdded(ItemHolderBase* /*holder*/, Item* /*item*/) {
  if (hideAreaWhileEmpty && subscribedHolder_) subscribedHolder_->ShowInteractableAreas();
}

void ItemSpawnerHelper::ItemsHolder_OnLastItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  if (hideAreaWhileEmpty && subscribedHolder_) subscribedHolder_->HideInteractableAreas(false);
}
