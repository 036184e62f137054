/*
 * Pushes the icon of the holder's last item to the marker once at start, then after each addition;
 * removals are not followed, so the icon stays until the next addition.
 */
#include "game/Core/InteractableItems/ItemHolderIconChanger.h"

namespace Core::InteractableItems {

void ItemHolderIconChanger::Awake() {
  itemsHolderBase = GetComponent<ItemHolderBase>();
  if (itemsHolderBase) itemsHolderBase->OnItemAdded.Add(this, &ItemHolderIconChanger::ItemsHolderBase_OnItemAdded);
}

void ItemHolderIconChanger::Start() { ShowLastItem(); }

void ItemHolderIconChanger::OnDestroy() {
  if (itemsHolderBase) itemsHolderBase->OnItemAdded.Remove(this, &ItemHolderIconChanger::ItemsHolderBase_OnItemAdded);
}

// The added item is ignored, because the last one in map order may be another.
void ItemHolderIconChanger::ItemsHolderBase_OnItemAdded(ItemHolderBase*, Item*) { ShowLastItem(); }

void ItemHolderIconChanger::ShowLastItem() {
  if (!itemsHolderBase || !controllItemMarker) return;
  const Engine::Ptr<Item> last = itemsHolderBase->GetLastItem();
  if (!last || !last->ItemData()) return;
  controllItemMarker->SetIcon(last->ItemData()->icon);
}

}  // namespace Core::InteractableItems
