#pragma once
// Relays its holder's events to hooks that a scene wires up, each with the holder and the item.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::InteractableItems {

class ItemHolderInspectorCallbackHelper : public Engine::Behaviour {
 public:
  using Item = Items::Item;

  Engine::Event<ItemHolderBase*, Item*> OnFirstItemAdded;
  Engine::Event<ItemHolderBase*, Item*> OnItemAdded;
  Engine::Event<ItemHolderBase*, Item*> OnItemAvailable;
  Engine::Event<ItemHolderBase*, Item*> OnItemRemoved;
  Engine::Event<ItemHolderBase*, Item*> OnLastItemRemoved;
  // The holder on this object, found when created.
  Engine::Ptr<ItemHolderBase> itemsHolderBase;

  void Awake() override;
  void OnDestroy() override;

 private:
  void ItemsHolderBase_OnFirstItemAdded(ItemHolderBase* holder, Item* item) { OnFirstItemAdded.Invoke(holder, item); }
  void ItemsHolderBase_OnItemAdded(ItemHolderBase* holder, Item* item) { OnItemAdded.Invoke(holder, item); }
  void ItemsHolderBase_OnItemAvailable(ItemHolderBase* holder, Item* item) { OnItemAvailable.Invoke(holder, item); }
  void ItemsHolderBase_OnItemRemoved(ItemHolderBase* holder, Item* item) { OnItemRemoved.Invoke(holder, item); }
  void ItemsHolderBase_OnLastItemRemoved(ItemHolderBase* holder, Item* item) { OnLastItemRemoved.Invoke(holder, item); }
};

}  // namespace Core::InteractableItems
