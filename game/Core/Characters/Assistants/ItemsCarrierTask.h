#pragma once
// One unit of carry work: the place that needs an item, the holder to fill and the item kind.
// Tasks are values: the one ending a need is a different, equal task.
#include <string>

#include "engine/core/Object.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Interactions {
class INeedInteraction_Item;
}

namespace Core::Characters::Assistants {

struct ItemsCarrierTask {
  // Never empty in a published task; an empty place or a None kind stands for no work.
  Engine::Ptr<Core::Interactions::INeedInteraction_Item> needPlace;
  // May be empty: a carrier then does not test it for room.
  Engine::Ptr<Core::InteractableItems::ItemHolderBase> targetHolder;
  ItemType needItem = ItemType::None;

  ItemsCarrierTask() = default;
  ItemsCarrierTask(Engine::Ptr<Core::Interactions::INeedInteraction_Item> place,
                   Engine::Ptr<Core::InteractableItems::ItemHolderBase> holder, ItemType item)
      : needPlace(std::move(place)), targetHolder(std::move(holder)), needItem(item) {}
  ItemsCarrierTask(const ItemsCarrierTask& other) = default;
  ItemsCarrierTask& operator=(const ItemsCarrierTask& other) = default;

  // Overwrites the three fields of this task.
  void Create(Engine::Ptr<Core::Interactions::INeedInteraction_Item> place,
              Engine::Ptr<Core::InteractableItems::ItemHolderBase> holder, ItemType item) {
    needPlace = std::move(place);
    targetHolder = std::move(holder);
    needItem = item;
  }

  // Same kind, same place, same holder. A destroyed holder (or place) reads as absent, so two
  // tasks whose holders are both gone are equal.
  bool Equals(const ItemsCarrierTask* other) const { return other && *this == *other; }
  bool operator==(const ItemsCarrierTask& other) const {
    return needItem == other.needItem && needPlace == other.needPlace && targetHolder == other.targetHolder;
  }

  // "needPlace {0}, targetHolder {1}, needItem {2}"; a scene object shows as "name (Type)", an
  // absent one as nothing.
  std::string ToString() const;
};

}  // namespace Core::Characters::Assistants
