/*
 * Adds one handler per holder event on waking and takes the same handlers off on destruction; in
 * between, each handler raises this object's event of the same name with the arguments unchanged.
 */
#include "game/Core/InteractableItems/ItemHolderInspectorCallbackHelper.h"

namespace Core::InteractableItems {

using Helper = ItemHolderInspectorCallbackHelper;

void ItemHolderInspectorCallbackHelper::Awake() {
  itemsHolderBase = GetComponent<ItemHolderBase>();
  // Without a holder nothing is subscribed and the hooks stay silent.
  if (!itemsHolderBase) return;
  itemsHolderBase->OnFirstItemAdded.Add(this, &Helper::ItemsHolderBase_OnFirstItemAdded);
  itemsHolderBase->OnItemAdded.Add(this, &Helper::ItemsHolderBase_OnItemAdded);
  itemsHolderBase->OnItemAvailable.Add(this, &Helper::ItemsHolderBase_OnItemAvailable);
  itemsHolderBase->OnItemRemoved.Add(this, &Helper::ItemsHolderBase_OnItemRemoved);
  itemsHolderBase->OnLastItemRemoved.Add(this, &Helper::ItemsHolderBase_OnLastItemRemoved);
}

void ItemHolderInspectorCallbackHelper::OnDestroy() {
  if (!itemsHolderBase) return;
  // Each removal mirrors an addition in Awake; a handler left on would let the holder call into a
  // destroyed object.
  itemsHolderBase->OnFirstItemAdded.Remove(this, &Helper::ItemsHolderBase_OnFirstItemAdded);
  itemsHolderBase->OnItemAdded.Remove(this, &Helper::ItemsHolderBase_OnItemAdded);
  itemsHolderBase->OnItemAvailable.Remove(this, &Helper::ItemsHolderBase_OnItemAvailable);
  itemsHolderBase->OnItemRemoved.Remove(this, &Helper::ItemsHolderBase_OnItemRemoved);
  itemsHolderBase->OnLastItemRemoved.Remove(this, &Helper::ItemsHolderBase_OnLastItemRemoved);
}

}  // namespace Core::InteractableItems
