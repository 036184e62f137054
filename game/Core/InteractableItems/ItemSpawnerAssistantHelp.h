#pragma once
// Offers a spawner to assistants as an item source: every item added to its holder is announced.
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/Interactable/IItemSpawner.h"
#include "game/Core/InteractableItems/ItemSpawner.h"

namespace Core::InteractableItems::Items {

class ItemSpawnerAssistantHelp : public Engine::Behaviour, public Core::Interactable::IItemSpawner {
 public:
  Engine::Ptr<Engine::Transform> assistantPoint;
  Engine::Ptr<ItemSpawner> itemsSpawner;

  // IItemSpawner, IAssistantInteractable.
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }
  ItemHolderBase* SpawnedItemsHolder() const override;
  const std::unordered_set<::ItemType>& SpawnedItem() const override;
  bool IsEmpty() const override { return !itemsSpawner || itemsSpawner->IsEmpty(); }
  Engine::Event<IItemSpawner*, ::ItemType>& OnItemSpawned() override { return onItemSpawned_; }

  void OnValidate();
  void Start() override;
  void OnDestroy() override;

 private:
  void ItemsSpawner_OnItemAdded(ItemSpawner* spawner, Item* item);

  Engine::Event<IItemSpawner*, ::ItemType> onItemSpawned_;
  Engine::Ptr<ItemSpawner> subscribedSpawner_;
  mutable std::unordered_set<::ItemType> spawnedItem_;
};

}  // namespace Core::InteractableItems::Items
