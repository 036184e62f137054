#pragma once
// An ordered stack of item slots. Items are mapped to their slots in the order they came in.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemSlot.h"

namespace Core::InteractableItems {

class ItemHolderBase : public Engine::Behaviour {
 public:
  ~ItemHolderBase() override;
  std::vector<Engine::Ptr<ItemSlot>> slots;
  // The kinds the holder accepts.
  std::vector<::ItemType> inputItemsFilter;
  // When set, an item larger than one cell also reserves its further cells, and room is counted in
  // cells.
  bool isCheckFreeCellCount = false;
  // When set, received items remember it as their last owner.
  Engine::Ptr<Core::Characters::IInteractableObject> owner;

  // An item was put in; it may still be flying to its slot.
  Engine::Event<ItemHolderBase*, Item*> OnItemAdded;
  Engine::Event<ItemHolderBase*, Item*> OnFirstItemAdded;
  Engine::Event<ItemHolderBase*, Item*> OnItemRemoved;
  Engine::Event<ItemHolderBase*, Item*> OnLastItemRemoved;
  // A held item has landed in its slot.
  Engine::Event<ItemHolderBase*, Item*> OnItemAvailable;

  bool IsFull() const;
  bool HasEmptySlot() const { return !IsFull(); }
  bool IsEmpty() const { return items_.empty(); }
  int FreeSlotCount() const;
  int GetItemCount(::ItemType kind) const;
  bool TryGetFirstAvailableItem(::ItemType kind, Engine::Ptr<Item>& item) const;
  Engine::Ptr<Item> GetFirstItem() const;
  Engine::Ptr<Item> GetLastItem() const;
  // The held items in the order they came in.
  const std::vector<Engine::Ptr<Item>>& Items() const { return items_; }
  void SetItemsFilter(::ItemType kind) { inputItemsFilter = {kind}; }
  // Empty cells when cells are counted; otherwise every item fits.
  int FreeSpaceSize() const;
  // The extra cells an item holds beyond its own, nearest the end first taken.
  std::vector<Engine::Ptr<ItemSlot>> ReservedSlotsOf(const Item* item) const;
  bool IsAccepted(::ItemType kind) const;

  // The holder must have an empty slot.
  virtual void AddItem(Item* item, bool isInvokeEvents = true);
  virtual void RemoveItem(Item* item, bool isChangeItemsOrder = true, bool isInvokeEvents = true,
                          bool isClearSlot = true);
  // Called when a held item has finished its way into its slot.
  virtual void InvokeOnItemAvailable(Item* item);
  // Removes every item, last first, each with its events, and despawns those that can be.
  virtual void RemoveAll();

  Engine::Ptr<ItemSlot> GetFirstEmptySlot() const;
  Engine::Ptr<ItemSlot> GetLastEmptySlot() const;
  Engine::Ptr<ItemSlot> SlotOf(const Item* item) const;

 private:
  void CloseUp();
  void ReserveExtraCells(Item* item);
  void ReleaseExtraCells(const Item* item);

  std::vector<Engine::Ptr<Item>> items_;
  std::vector<std::pair<Engine::Ptr<Item>, std::vector<Engine::Ptr<ItemSlot>>>> reservedSlotsMap_;
};

inline bool MatchesKind(::ItemType wanted, ::ItemType actual) {
  return wanted == ::ItemType::Any || wanted == actual;
}

}  // namespace Core::InteractableItems
