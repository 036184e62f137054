#pragma once
// Refills its spawner's holder one item at a time: a full spawn delay after the last item left,
// then one every spawn delay until the holder is full.
#include "engine/routines/Routine.h"
#include "game/Core/InteractableItems/ItemSpawnerSource.h"

namespace Core::InteractableItems::Items {

// Its spawner is taken from its own object when enabled and still empty.
class AutoItemSpawn : public ItemSpawnerSource {
 public:
  float spawnDelay = 0.5f;
  Engine::RoutineHandle spawnRoutine;

  // Restarts the refill routine.
  void StartAutoSpawn();
  void StopAutoSpawn();
  // One item without animation, then its spawn animation; announced as spawned.
  Engine::Ptr<Item> SpawnItem();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Routine Spawn();
  void ItemsSpawner_OnItemRemoved(ItemSpawner* spawner, Item* item);
  void Unsubscribe();

  Engine::Ptr<ItemSpawner> subscribedSpawner_;
};

}  // namespace Core::InteractableItems::Items
