#pragma once
// Refills its spawner's holder one item at a time: a full spawn delay after the last item left,
// then one every spawn delay until the holder is full.
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/IItemSpawner.h"
#include "game/Core/InteractableItems/ItemSpawner.h"

namespace Core::InteractableItems::Items {

class AutoItemSpawn : public Engine::Behaviour, public Core::Interactable::IItemSpawner {
 public:
  Engine::Ptr<Engine::Transform> assistantPoint;
  float spawnDelay = 0.5f;
  // Taken from the own object when enabled and still empty.
  Engine::Ptr<ItemSpawner> itemsSpawner;
  Engine::RoutineHandle spawnRoutine;

  // IItemSpawner, IAssistantInteractable.
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }
  ItemHolderBase* SpawnedItemsHolder() const override;
  const std::unordered_set<::ItemType>& SpawnedItem() const override;
  bool IsEmpty() const override { return !itemsSpawner || itemsSpawner->IsEmpty(); }
  Engine::Event<IItemSpawner*, ::ItemType>& OnItemSpawned() override { return onItemSpawned_; }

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

  Engine::Event<IItemSpawner*, ::ItemType> onItemSpawned_;
  Engine::Ptr<ItemSpawner> subscribedSpawner_;
  mutable std::unordered_set<::ItemType> spawnedItem_;
};

}  // namespace Core::InteractableItems::Items
