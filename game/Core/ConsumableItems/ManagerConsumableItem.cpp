#include "game/Core/ConsumableItems/ManagerConsumableItem.h"

#include "game/Core/Characters/Actors/ManagerSpawner.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"

namespace Core::ConsumableItems {

void ManagerConsumableItem::Use() {
  using ::Core::Spawners::ManagerSpawner;
  if (ManagerSpawner::CanActivateManager()) {
    ManagerSpawner::ConsumableItemActivateManager(this);
    return;
  }
  // Kept for a location whose manager can take it.
  ConsumableItemsDataStore::Add(this, 1, "");
}

}  // namespace Core::ConsumableItems
