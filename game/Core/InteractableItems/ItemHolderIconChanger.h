#pragma once
// Keeps an item marker on the icon of its holder's last item (in map order, which need not be the
// newest item). An empty holder leaves the marker's icon as it is.
#include "engine/core/Component.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/InteractableItems/ItemMarker.h"

namespace Core::InteractableItems {

class ItemHolderIconChanger : public Engine::Behaviour {
 public:
  using Item = Items::Item;

  Engine::Ptr<ItemMarker> controllItemMarker;
  // The holder on this object, found when created.
  Engine::Ptr<ItemHolderBase> itemsHolderBase;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ItemsHolderBase_OnItemAdded(ItemHolderBase* holder, Item* item);
  void ShowLastItem();
};

}  // namespace Core::InteractableItems
