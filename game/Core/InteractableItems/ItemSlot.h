#pragma once
// One cell of a holder's stack. The cell's transform is where its item sits; a landed item is the
// cell's child, so moving the cell moves the item.
#include "engine/core/Component.h"
#include "game/Core/InteractableItems/Item.h"

namespace Core::InteractableItems {

class ItemSlot : public Engine::Behaviour {
 public:
  // The item whose cell this is, as its main cell or as one of its reserved extra cells.
  Engine::Ptr<Items::Item> item;
  bool isEmpty = true;

  bool IsEmpty() const { return isEmpty; }
  bool IsReserved() const { return isReserved_; }
  void SetIsReserved(bool value) { isReserved_ = value; }
  ItemSlot* PreviousSlot() const { return previousSlot_.get(); }
  void SetPreviousSlot(ItemSlot* slot) { previousSlot_ = slot; }
  ItemSlot* NextSlot() const { return nextSlot_.get(); }
  void SetNextSlot(ItemSlot* slot) { nextSlot_ = slot; }
  // False only while an item flies into the cell: the mover clears it before adding and sets it
  // again on landing. A cell filled without a flight stays true.
  bool IsItemAvailable() const { return isItemAvailable_; }
  void SetIsItemAvailable(bool value) { isItemAvailable_ = value; }

  void Add(Items::Item* added) {
    item = added;
    isEmpty = false;
  }
  // Also used with no item, to block a cell from outside while a machine works.
  void Reserve(Items::Item* reservedItem) {
    item = reservedItem;
    isEmpty = false;
    isReserved_ = true;
  }
  // Leaves the landed flag alone: a flight still on its way restores it when it ends.
  void Clear(Items::Item* /*unused*/) {
    item = nullptr;
    isEmpty = true;
    isReserved_ = false;
  }

 private:
  bool isReserved_ = false;
  Engine::Ptr<ItemSlot> previousSlot_;
  Engine::Ptr<ItemSlot> nextSlot_;
  bool isItemAvailable_ = true;
};

}  // namespace Core::InteractableItems
