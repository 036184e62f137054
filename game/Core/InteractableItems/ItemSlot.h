#pragma once
// One place of a holder's stack. Items sit under their slot's transform.
#include "engine/core/Component.h"
#include "game/Core/InteractableItems/Item.h"

namespace Core::InteractableItems {

class ItemSlot : public Engine::Behaviour {
 public:
  Engine::Ptr<Item> item;
  bool isEmpty = true;

  bool IsReserved() const { return isReserved_; }
  // The item has landed in the slot (it may still be flying there after being added).
  bool IsItemAvailable() const { return isItemAvailable_; }
  void SetIsItemAvailable(bool value) { isItemAvailable_ = value; }

  void Reserve(Item* reservedItem) {
    item = reservedItem;
    isEmpty = false;
    isReserved_ = true;
  }
  void Clear(Item* /*unused*/) {
    item = nullptr;
    isEmpty = true;
    isReserved_ = false;
    isItemAvailable_ = false;
  }

 private:
  bool isReserved_ = false;
  bool isItemAvailable_ = false;
};

}  // namespace Core::InteractableItems
