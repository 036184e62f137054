#pragma once
// An ordered stack of item cells. Each held item is mapped to its main cell; item queries answer in
// the map's order, cell queries in cell order. The holder never animates an item: movers fly it in
// and report the landing with InvokeOnItemAvailable.
#include <climits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/dotnet/Dictionary.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemSlot.h"

namespace Core::Characters {
class ICharacter;
}

namespace Core::InteractableItems {

class ItemHolderBase : public Engine::Behaviour {
 public:
  using Item = ::Core::InteractableItems::Items::Item;
  // An item's main cell, with the item kept by a reference that reads as absent once destroyed.
  struct MappedSlot {
    Engine::Ptr<Item> item;
    Engine::Ptr<ItemSlot> slot;
  };

  ~ItemHolderBase() override;

  Engine::Event<ItemHolderBase*, Item*> OnItemAdded;
  Engine::Event<ItemHolderBase*, Item*> OnItemRemoved;
  // A held item has landed in its cell.
  Engine::Event<ItemHolderBase*, Item*> OnItemAvailable;
  Engine::Event<ItemHolderBase*, Item*> OnFirstItemAdded;
  Engine::Event<ItemHolderBase*, Item*> OnLastItemRemoved;
  // Raised by every IsCanGetItem with its answer.
  Engine::Event<Item*, bool> OnDetectionCapacity;
  // Raised by every DetectIsFull before it answers, full or not.
  Engine::Event<Item*> OnDetectIsHolderFull;

  // The cells in stack order; index 0 is the bottom or front.
  std::vector<Engine::Ptr<ItemSlot>> slots;
  // The kinds accepted, in order of preference.
  std::vector<::ItemType> inputItemsFilter{::ItemType::Any};
  // Kinds refused even when the input filter says Any.
  std::vector<::ItemType> excludedItemsFilter{::ItemType::None};
  // When set, an item larger than one cell reserves extra cells, and room is counted in cells.
  bool isCheckFreeCellCount = false;
  // Iterates in the order of its entry table: a new item takes the position last vacated.
  Engine::Dictionary<Item*, MappedSlot> itemsSlotsMap;
  Engine::Dictionary<Item*, std::vector<Engine::Ptr<ItemSlot>>> reservedSlotsMap;
  // The character that carries this holder; none for places.
  Engine::Ptr<Core::Characters::ICharacter> holderOwner;

  void Init(Core::Characters::ICharacter* owner);

  const std::vector<Engine::Ptr<ItemSlot>>& Slots() const { return slots; }
  int SlotsCount() const { return static_cast<int>(slots.size()); }
  Core::Characters::ICharacter* HolderOwner() const { return holderOwner.get(); }
  // Whether item movers may use this holder.
  bool IsWork() const { return isWork_; }
  void SetIsWork(bool value) { isWork_ = value; }
  const std::vector<::ItemType>& InputItemsFilter() const { return inputItemsFilter; }
  const std::vector<::ItemType>& ExcludedItemsFilter() const { return excludedItemsFilter; }
  bool IsCheckFreeCellCount() const { return isCheckFreeCellCount; }
  // The same list object, emptied and refilled with the one kind.
  void SetItemsFilter(::ItemType kind);
  void SetItemsFilter(const std::vector<::ItemType>& kinds) { inputItemsFilter = kinds; }
  bool HasAnyItemsFilter() const;

  bool IsEmpty() const { return itemsSlotsMap.Count() == 0; }
  bool HasEmptySlot() const { return GetFirstEmptySlot() != nullptr; }
  bool IsFull() const { return !HasEmptySlot(); }
  // Cells in use, main and reserved.
  int ItemCount() const;
  int FreeSlotCount() const;
  // Empty cells when cells are counted; otherwise every item fits.
  int FreeSpaceSize() const { return isCheckFreeCellCount ? FreeSlotCount() : INT_MAX; }
  // The items of the main cells, in cell order.
  std::vector<Engine::Ptr<Item>> RealItems() const;
  // The held items in map order.
  std::vector<Engine::Ptr<Item>> Items() const;

  ItemSlot* GetFirstEmptySlot() const;
  ItemSlot* GetLastEmptySlot() const;
  ItemSlot* GetFirstSlotWithItem() const;
  ItemSlot* GetLastSlotWithItem() const;
  ItemSlot* GetFirstAvailableSlot() const;
  // The item's main cell; none when the holder does not hold it.
  ItemSlot* SlotOf(const Item* item) const;
  std::vector<Engine::Ptr<ItemSlot>> ReservedSlotsOf(const Item* item) const;

  // Cell order; Any matches any kind.
  bool TryGetFirstAvailableItem(::ItemType kind, Engine::Ptr<Item>& item) const;
  // Cell order, exactly that kind.
  bool HasNotReservedItem(::ItemType kind) const;
  // Map order from here on.
  Engine::Ptr<Item> GetFirstItem() const;
  Engine::Ptr<Item> GetLastItem() const;
  // Exactly that kind.
  Engine::Ptr<Item> GetFirstItem(::ItemType kind) const;
  // Any matches any kind.
  bool TryGetFirstItem(::ItemType kind, Engine::Ptr<Item>& item) const;
  bool TryGetLastItem(::ItemType kind, Engine::Ptr<Item>& item) const;
  bool TryGetLastAvailableItem(::ItemType kind, Engine::Ptr<Item>& item) const;
  bool TryGetLastAvailableItem(::ItemType kind, Engine::Ptr<Item>& item, const std::vector<::ItemType>& excluded) const;
  // Landed items of exactly that kind.
  int GetItemCount(::ItemType kind) const;
  // Held items, landed or not, of exactly that kind.
  bool HasItem(::ItemType kind) const;
  bool HasNonRemovableItem() const;

  bool IsCanGetItem(Item* item);
  bool DetectIsFull(Item* item);

  virtual void OnValidate();
  // Callers ask for room first; a full holder or an item already held adds nothing.
  virtual void AddItem(Item* item, bool isInvokeEvents = true);
  virtual void RemoveItem(Item* item, bool isChangeItemsOrder = true, bool isInvokeEvents = true,
                          bool isClearSlot = true);
  // The landing report; an item no longer held lands silently.
  virtual void InvokeOnItemAvailable(Item* item);
  virtual bool IsItemsOrderWrong() const;
  virtual void ChangeItemsOrder();
  virtual void AddItemEditor(const ::ItemData* data);
  virtual void RemoveItemEditor(Item* item);

  // Removes every item, last in map order first, each with its events, and despawns those that can be.
  void RemoveAll();
  void ResetItemPosition(Item* item);
  void SetupItemsSlotsOrders();
  void SwapSlots(ItemSlot* a, ItemSlot* b);
  void SortReservedSlots();

  void SpawnItemsTest(const Engine::Template& itemTemplate);
  void SpawnAndAddItemsTest(const ::ItemData* data);
  void DespawnItemsTest();
  void DespawnAndRemoveItemsTest();

  void Awake() override;

 private:
  template <class Pred>
  Item* FirstInMap(Pred pred) const;
  template <class Pred>
  Item* LastInMap(Pred pred) const;
  bool IsLanded(const MappedSlot& mapped) const;
  void ReserveExtraCells(Item* item);
  void ReleaseExtraCells(Item* item);

  bool isWork_ = true;
};

// Any matches every kind.
inline bool MatchesKind(::ItemType wanted, ::ItemType actual) {
  return wanted == ::ItemType::Any || wanted == actual;
}

}  // namespace Core::InteractableItems
