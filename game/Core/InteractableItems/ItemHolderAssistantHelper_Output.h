/*
 * Presents a holder to assistants as an item spawner. Questions about stock go straight to the
 * holder, while the set of kinds grows as landing events arrive.
 */
#pragma once
// Offers a holder to assistants as an item source: every kind that has ever landed in it is one
// it provides.
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactions/IItemSpawner.h"

class ItemHolderAssistantHelper_Output : public Engine::Behaviour, public virtual Core::Interactions::IItemSpawner {
 public:
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using Item = Core::InteractableItems::Items::Item;

  Engine::Ptr<Core::InteractableItems::ItemHolder> itemsHolder;
  Engine::Ptr<Engine::Transform> assistantPoint;
  // The landing handler only inserts, so a kind stays listed after its last item has left; a
  // listed kind is no promise of stock.
  std::unordered_set<::ItemType> canSpawnItems;

  ItemHolderBase* SpawnedItemsHolder() const override { return itemsHolder.get(); }
  const std::unordered_set<::ItemType>& SpawnedItem() const override { return canSpawnItems; }
  // A missing holder counts as empty, while `SpawnedItemsHolder` returns null for it.
  bool IsEmpty() const override { return !itemsHolder || itemsHolder->IsEmpty(); }
  Engine::Event<IItemSpawner*, ::ItemType>& OnItemSpawned() override { return onItemSpawned_; }
  Engine::Transform* AssistantPoint() const override { return assistantPoint.get(); }

  virtual void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Event<IItemSpawner*, ::ItemType> onItemSpawned_;
};
