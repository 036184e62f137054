#pragma once
// What the spawner's assistant-facing companions share: they offer the spawner's holder as a
// source of the template's kind, from their own standing point.
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/InteractableItems/ItemSpawner.h"

namespace Core::InteractableItems::Items {

class ItemSpawnerSource : public Engine::Behaviour, public Core::Interactions::IItemSpawner {
 public:
  Engine::Ptr<Engine::Transform> assistantPoint;
  Engine::Ptr<ItemSpawner> itemsSpawner;

  // IItemSpawner, IAssistantInteractable.
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }
  ItemHolderBase* SpawnedItemsHolder() const override { return itemsSpawner ? itemsSpawner->ItemsHolder().get() : nullptr; }
  // The template's kind, whatever the holder holds.
  const std::unordered_set<::ItemType>& SpawnedItem() const override {
    spawnedItem_.clear();
    if (itemsSpawner) spawnedItem_.insert(itemsSpawner->ItemType());
    return spawnedItem_;
  }
  bool IsEmpty() const override { return !itemsSpawner || itemsSpawner->IsEmpty(); }
  Engine::Event<IItemSpawner*, ::ItemType>& OnItemSpawned() override { return onItemSpawned_; }

 protected:
  Engine::Event<IItemSpawner*, ::ItemType> onItemSpawned_;

 private:
  mutable std::unordered_set<::ItemType> spawnedItem_;
};

}  // namespace Core::InteractableItems::Items
