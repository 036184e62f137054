#pragma once
// Keeps a spawner's trigger areas hidden while its holder is empty, when asked to.
#include "engine/core/Component.h"
#include "game/Core/InteractableItems/ItemSpawner.h"

class ItemSpawnerHelper : public Engine::Behaviour {
 public:
  Engine::Ptr<Core::InteractableItems::Items::ItemSpawner> itemsSpawner;
  bool hideAreaWhileEmpty = false;

  void OnValidate();
  void Awake() override;
  void OnDestroy() override;

 private:
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using Item = Core::InteractableItems::Items::Item;
  void ItemsHolder_OnFirstItemAdded(ItemHolderBase* holder, Item* item);
  void ItemsHolder_OnLastItemRemoved(ItemHolderBase* holder, Item* item);

  Engine::Ptr<Core::InteractableItems::ItemHolder> subscribedHolder_;
};
