#pragma once
// A clothing factory stand stocked with one garment: customers are served there by a chain, VIPs
// go on along their own route, and the place's bar shows the stock: red with the garment's icon
// while empty, plain once stocked, hidden while full.
#include "game/Core/Interactable/ChainedInteractablePlace.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_VIPRoutedPlace.h"

namespace Core::Locations::CF_ClothingFactory {

class CF_StandSpot : public CF_VIPRoutedPlace<Core::Interactable::ChainedInteractablePlace> {
 public:
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using Item = Core::InteractableItems::Items::Item;

  const ItemData* itemData = nullptr;
  Engine::Ptr<Core::InteractableItems::ItemHolder> itemsHolder;

 protected:
  void Awake() override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void ItemsHolder_OnFirstItemAdded(ItemHolderBase* holder, Item* item);
  void ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item);
  void ItemsHolder_OnLastItemRemoved(ItemHolderBase* holder, Item* item);

  Engine::Ptr<Core::InteractableItems::ItemHolder> subscribedHolder_;
};

}  // namespace Core::Locations::CF_ClothingFactory
