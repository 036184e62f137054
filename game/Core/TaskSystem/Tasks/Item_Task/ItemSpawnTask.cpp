#include "game/Core/TaskSystem/Tasks/Item_Task/ItemSpawnTask.h"

namespace Core::TaskSystem::Tasks {

void ItemSpawnTask::Spawn() {
  if (!itemSpawner || !itemData) return;
  itemSpawner->SetItemMarkerIcon(itemData->icon);
  if (spawnAllItems)
    itemSpawner->SpawnAllItemsImmediately(itemData.get());
  else
    itemSpawner->SpawnItem(itemData.get(), spawnWithAnimation);
}

}  // namespace Core::TaskSystem::Tasks
