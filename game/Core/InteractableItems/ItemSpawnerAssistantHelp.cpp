/*
 * Turns the spawner's add event into the base class's spawn event, passing the added item's own
 * kind, not the template's. Start remembers the spawner it subscribed to, so OnDestroy leaves that
 * same one.
 */
#include "game/Core/InteractableItems/ItemSpawnerAssistantHelp.h"

namespace Core::InteractableItems::Items {

void ItemSpawnerAssistantHelp::OnValidate() {
  if (!itemsSpawner) itemsSpawner = GetComponent<ItemSpawner>();
}

// Items added before this runs are not announced.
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
