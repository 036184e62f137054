#pragma once
// An assistant's carry job: the place that needs an item, the holder to fill and the item kind.
#include "engine/core/Object.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Interactable {

class INeedInteraction_Item;

struct ItemsCarrierTask {
  Engine::Ptr<INeedInteraction_Item> needPlace;
  Engine::Ptr<Core::InteractableItems::ItemHolderBase> targetHolder;
  ItemType needItem = ItemType::None;

  ItemsCarrierTask() = default;
  ItemsCarrierTask(Engine::Ptr<INeedInteraction_Item> place, Engine::Ptr<Core::InteractableItems::ItemHolderBase> holder,
                   ItemType item)
      : needPlace(std::move(place)), targetHolder(std::move(holder)), needItem(item) {}

  // Absent holders compare equal, as do absent places.
  bool operator==(const ItemsCarrierTask& other) const {
    return needItem == other.needItem && needPlace == other.needPlace && targetHolder == other.targetHolder;
  }
};

}  // namespace Core::Interactable
