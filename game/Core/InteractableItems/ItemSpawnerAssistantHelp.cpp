#include "game/Core/InteractableItems/ItemSpawnerAssistantHelp.h"

namespace Core::InteractableItems::Items {

ItemHolderBase* ItemSpawnerAssistantHelp::SpawnedItemsHolder() const {
  return itemsSpawner ? itemsSpawner->ItemsHolder().get() : nullptr;
}

const std::unordered_set<::ItemType>& ItemSpawnerAssistantHelp::SpawnedItem() const {
  spawnedItem_.clear();
  if (itemsSpawner) spawnedItem_.insert(itemsSpawner->ItemType());
  return spawnedItem_;
}

void ItemSpawnerAssistantHelp::OnValidate() {
  if (!itemsSpawner) itemsSpawner = GetComponent<ItemSpawner>();
}

void ItemSpawnerAssistantHelp::Start() {
  subscribedSpawner_ = itemsSpawner;
  if (subscribedSpawner_) subscribedSpawner_->OnItemAdded.Add(this, &ItemSpawnerAssistantHelp::ItemsSpawner_OnItemAdded);
}

void ItemSpawnerAssistantHelp::OnDestroy() {
  if (subscribedSpawner_) subscribedSpawner_->OnItemAdded.Remove(this, &ItemSpawnerAssistantHelp::ItemsSpawner_OnItemAdded);
  subscribedSpawner_ = nullptr;
}

void ItemSpawnerAssistantHelp::ItemsSpawner_OnItemAdded(ItemSpawner* /*spawner*/, Item* item) {
  onItemSpawned_.Invoke(this, item ? item->Type() : ::ItemType::None);
}

}  // namespace Core::InteractableItems::Items
