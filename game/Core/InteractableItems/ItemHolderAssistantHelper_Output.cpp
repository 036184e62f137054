/*
 * Records the kind of each item that lands in the holder and announces it, from `Start` until
 * `OnDestroy`.
 */
#include "game/Core/InteractableItems/ItemHolderAssistantHelper_Output.h"

void ItemHolderAssistantHelper_Output::Start() {
  if (itemsHolder) itemsHolder->OnItemAvailable.Add(this, &ItemHolderAssistantHelper_Output::ItemsHolder_OnItemAvailable);
}

void ItemHolderAssistantHelper_Output::OnDestroy() {
  if (itemsHolder) itemsHolder->OnItemAvailable.Remove(this, &ItemHolderAssistantHelper_Output::ItemsHolder_OnItemAvailable);
}

void ItemHolderAssistantHelper_Output::ItemsHolder_OnItemAvailable(ItemHolderBase*, Item* item) {
  if (!item) return;
  // Recorded before the event, so listeners already find the kind in `SpawnedItem`.
  canSpawnItems.insert(item->Type());
  onItemSpawned_.Invoke(this, item->Type());
}
