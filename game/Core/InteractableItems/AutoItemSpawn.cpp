/*
 * Runs one refill routine at a time, started on enabling and restarted by each removal the spawner
 * reports. The routine ends by itself when the holder has no empty slot, and the next removal
 * starts a new one.
 */
#include "game/Core/InteractableItems/AutoItemSpawn.h"

#include "game/Core/InteractableItems/ISpawnableBehavior.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::InteractableItems::Items {

using Core::Infrastructure::CoroutineRunner;

void AutoItemSpawn::OnEnable() {
  if (!itemsSpawner) itemsSpawner = GetComponent<ItemSpawner>();
  // Enabling again with the same spawner must not add the handler twice, which would restart the
  // routine twice per removal.
  if (itemsSpawner && subscribedSpawner_ != itemsSpawner) {
    Unsubscribe();
    subscribedSpawner_ = itemsSpawner;
    subscribedSpawner_->OnItemRemoved.Add(this, &AutoItemSpawn::ItemsSpawner_OnItemRemoved);
  }
  StartAutoSpawn();
}

void AutoItemSpawn::OnDisable() {
  StopAutoSpawn();
  Unsubscribe();
}

void AutoItemSpawn::OnDestroy() {
  StopAutoSpawn();
  Unsubscribe();
}

void AutoItemSpawn::Unsubscribe() {
  if (subscribedSpawner_) subscribedSpawner_->OnItemRemoved.Remove(this, &AutoItemSpawn::ItemsSpawner_OnItemRemoved);
  subscribedSpawner_ = nullptr;
}

void AutoItemSpawn::ItemsSpawner_OnItemRemoved(ItemSpawner* /*spawner*/, Item* /*item*/) { StartAutoSpawn(); }

void AutoItemSpawn::StartAutoSpawn() {
  // Dropping the old routine also drops the time it had waited: with a delay of 0.5, removals at 0
  // and 0.3 s give the next item at 0.8 s.
  StopAutoSpawn();
  // On the shared runner, so it is stopped here explicitly when this component is disabled.
  spawnRoutine = CoroutineRunner::StartRoutine(Spawn(), this);
}

void AutoItemSpawn::StopAutoSpawn() {
  if (spawnRoutine.valid()) CoroutineRunner::StopRoutine(spawnRoutine, this);
  spawnRoutine = Engine::RoutineHandle();
}

Engine::Routine AutoItemSpawn::Spawn() {
  while (true) {
    co_await Engine::WaitForSeconds{spawnDelay};
    // Checked after the wait, since the holder may have filled up or gone meanwhile.
    if (!itemsSpawner || !itemsSpawner->ItemsHolder() || !itemsSpawner->ItemsHolder()->HasEmptySlot()) co_return;
    SpawnItem();
  }
}

Engine::Ptr<Item> AutoItemSpawn::SpawnItem() {
  if (!itemsSpawner) return nullptr;
  auto item = itemsSpawner->SpawnItem(false);
  // A failed spawn is not announced, and the routine tries again after another delay.
  if (!item) return nullptr;
  Engine::Ptr<ISpawnableBehavior> spawnable;
  if (item->TryGetInteractableItemsBehavior(spawnable)) spawnable->PlaySpawnAnimation();
  onItemSpawned_.Invoke(this, itemsSpawner->ItemType());
  return item;
}

}  // namespace Core::InteractableItems::Items
