#include "game/Core/IAP/Items/IAPConsumablesItem.h"

#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"

namespace Core::IAP {

void IAPConsumablesItem::Use() {
  using ::Core::ConsumableItems::ConsumableItemsDataStore;
  for (const auto& item : consumableItems) {
    if (!item) continue;
    ConsumableItemsDataStore::Add(item.get(), 1, kPlace);
    item->Use();
    ConsumableItemsDataStore::Remove(item.get(), 1, kPlace);
  }
}

}  // namespace Core::IAP
