#include "game/Core/InteractableItems/ItemData.h"

#include "game/Core/InteractableItems/Item.h"

void ItemData::SetDataToItem() {
  if (!itemTemplate) return;
  Engine::Template authored = itemTemplate;
  const ItemData* self = this;
  // Templates are builders, so the asset is written by the builder itself; the key stays, so the
  // pool of the kind is the same.
  itemTemplate = Engine::Template(authored.key(), [authored, self](Engine::GameObject& root) {
    authored.builder()(root);
    if (auto item = root.GetComponent<Core::InteractableItems::Items::Item>()) item->SetItemData(self);
  });
}
