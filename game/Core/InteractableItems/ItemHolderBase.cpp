/*
 * Keeps items in an ordered row of cells and takes them in and out. `slots` holds the cells in
 * stack order, `itemsSlotsMap` ties each item to its main cell, and `reservedSlotsMap` lists the
 * extra cells a large item blocks. `AddItem` and `RemoveItem` keep the three in step, so they
 * should not be changed one at a time. An added item may still be on its way;
 * `InvokeOnItemAvailable` settles it in its cell and announces it. Lookups walk either the cells
 * or the map, whose orders can differ.
 */
#include "game/Core/InteractableItems/ItemHolderBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/ICharacter.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/ITransferableBehavior.h"

namespace Core::InteractableItems {

using Items::Item;

namespace {

// Does not look at reservation: a reserved cell that is not marked empty passes here, but not in
// `IsMain`.
bool InUse(const ItemSlot* slot) { return slot && !slot->isEmpty; }
// Reservation is tested too, so a cell blocked by a large item is not handed to another one.
bool IsFree(const ItemSlot* slot) { return slot && slot->isEmpty && !slot->IsReserved(); }
bool IsMain(const ItemSlot* slot) { return slot && !slot->isEmpty && !slot->IsReserved(); }
bool Contains(const std::vector<::ItemType>& kinds, ::ItemType kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

// Out of line: its members' destructors are compiled once, not in every user.
ItemHolderBase::~ItemHolderBase() = default;

void ItemHolderBase::Awake() { SetupItemsSlotsOrders(); }

void ItemHolderBase::Init(Core::Characters::ICharacter* owner) { holderOwner = owner; }

void ItemHolderBase::SetItemsFilter(::ItemType kind) {
  inputItemsFilter.clear();
  inputItemsFilter.push_back(kind);
}

bool ItemHolderBase::HasAnyItemsFilter() const { return Contains(inputItemsFilter, ::ItemType::Any); }

int ItemHolderBase::ItemCount() const {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& s) { return InUse(s.get()); }));
}

// Reserved cells are not filtered out here, unlike in `GetFirstEmptySlot`.
int ItemHolderBase::FreeSlotCount() const {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& s) { return s && s->isEmpty; }));
}

// Read from the cells in stack order. Reserved cells are skipped, so they add no entry for the
// item that blocks them.
std::vector<Engine::Ptr<Item>> ItemHolderBase::RealItems() const {
  std::vector<Engine::Ptr<Item>> items;
  for (const auto& slot : slots) {
    if (IsMain(slot.get())) items.push_back(slot->item);
  }
  return items;
}

std::vector<Engine::Ptr<Item>> ItemHolderBase::Items() const {
  std::vector<Engine::Ptr<Item>> items;
  items.reserve(itemsSlotsMap.Count());
  // Copied in map order and without a null check, so a null item in the map reaches the caller.
  for (const auto& [key, mapped] : itemsSlotsMap) items.push_back(mapped.item);
  return items;
}

ItemSlot* ItemHolderBase::GetFirstEmptySlot() const {
  for (const auto& slot : slots) {
    if (IsFree(slot.get())) return slot.get();
  }
  return nullptr;
}

ItemSlot* ItemHolderBase::GetLastEmptySlot() const {
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    if (IsFree(it->get())) return it->get();
  }
  return nullptr;
}

ItemSlot* ItemHolderBase::GetFirstSlotWithItem() const {
  for (const auto& slot : slots) {
    if (IsMain(slot.get())) return slot.get();
  }
  return nullptr;
}

ItemSlot* ItemHolderBase::GetLastSlotWithItem() const {
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    if (IsMain(it->get())) return it->get();
  }
  return nullptr;
}

ItemSlot* ItemHolderBase::GetFirstAvailableSlot() const {
  for (const auto& slot : slots) {
    if (IsMain(slot.get()) && slot->IsItemAvailable()) return slot.get();
  }
  return nullptr;
}

ItemSlot* ItemHolderBase::SlotOf(const Item* item) const {
  // The cast only fits the map's key type; the item is not changed.
  const MappedSlot* mapped = itemsSlotsMap.Find(const_cast<Item*>(item));
  return mapped ? mapped->slot.get() : nullptr;
}

std::vector<Engine::Ptr<ItemSlot>> ItemHolderBase::ReservedSlotsOf(const Item* item) const {
  const auto* cells = reservedSlotsMap.Find(const_cast<Item*>(item));
  // Returns a copy, which stays usable after `ReleaseExtraCells` drops the map entry.
  return cells ? *cells : std::vector<Engine::Ptr<ItemSlot>>{};
}

bool ItemHolderBase::TryGetFirstAvailableItem(::ItemType kind, Engine::Ptr<Item>& item) const {
  for (const auto& slot : slots) {
    if (IsMain(slot.get()) && slot->item && slot->IsItemAvailable() && MatchesKind(kind, slot->item->Type())) {
      item = slot->item;
      return true;
    }
  }
  // Cleared on failure, so the caller is not left with an item from an earlier search.
  item = nullptr;
  return false;
}

// Compares kinds with ==, so `Any` is no wildcard here, unlike in the lookups that use
// `MatchesKind`. The item need not have landed.
bool ItemHolderBase::HasNotReservedItem(::ItemType kind) const {
  return std::any_of(slots.begin(), slots.end(),
                     [kind](const auto& s) { return IsMain(s.get()) && s->item && s->item->Type() == kind; });
}

bool ItemHolderBase::IsLanded(const MappedSlot& mapped) const { return mapped.slot && mapped.slot->IsItemAvailable(); }

// Skips null items before calling `pred`, so the predicates may read `m.item` without a check.
template <class Pred>
Item* ItemHolderBase::FirstInMap(Pred pred) const {
  for (const auto& [key, mapped] : itemsSlotsMap) {
    if (mapped.item && pred(mapped)) return mapped.item.get();
  }
  return nullptr;
}

template <class Pred>
Item* ItemHolderBase::LastInMap(Pred pred) const {
  // Overwritten by every match, so the whole map is walked: with A, B, C where A and B match, the
  // result is B.
  Item* last = nullptr;
  for (const auto& [key, mapped] : itemsSlotsMap) {
    if (mapped.item && pred(mapped)) last = mapped.item.get();
  }
  return last;
}

Engine::Ptr<Item> ItemHolderBase::GetFirstItem() const {
  return FirstInMap([](const MappedSlot&) { return true; });
}

Engine::Ptr<Item> ItemHolderBase::GetLastItem() const {
  return LastInMap([](const MappedSlot&) { return true; });
}

Engine::Ptr<Item> ItemHolderBase::GetFirstItem(::ItemType kind) const {
  return FirstInMap([kind](const MappedSlot& m) { return m.item->Type() == kind; });
}

bool ItemHolderBase::TryGetFirstItem(::ItemType kind, Engine::Ptr<Item>& item) const {
  item = FirstInMap([kind](const MappedSlot& m) { return MatchesKind(kind, m.item->Type()); });
  return item != nullptr;
}

bool ItemHolderBase::TryGetLastItem(::ItemType kind, Engine::Ptr<Item>& item) const {
  item = LastInMap([kind](const MappedSlot& m) { return MatchesKind(kind, m.item->Type()); });
  return item != nullptr;
}

bool ItemHolderBase::TryGetLastAvailableItem(::ItemType kind, Engine::Ptr<Item>& item) const {
  item = LastInMap([&](const MappedSlot& m) { return IsLanded(m) && MatchesKind(kind, m.item->Type()); });
  return item != nullptr;
}

bool ItemHolderBase::TryGetLastAvailableItem(::ItemType kind, Engine::Ptr<Item>& item,
                                             const std::vector<::ItemType>& excluded) const {
  item = LastInMap([&](const MappedSlot& m) {
    return IsLanded(m) && MatchesKind(kind, m.item->Type()) && !Contains(excluded, m.item->Type());
  });
  return item != nullptr;
}

// Counts landed items of exactly this kind. An item still on its way is left out, although
// `HasItem` already finds it.
int ItemHolderBase::GetItemCount(::ItemType kind) const {
  int count = 0;
  for (const auto& [key, mapped] : itemsSlotsMap) {
    if (mapped.item && IsLanded(mapped) && mapped.item->Type() == kind) ++count;
  }
  return count;
}

bool ItemHolderBase::HasItem(::ItemType kind) const {
  return FirstInMap([kind](const MappedSlot& m) { return m.item->Type() == kind; }) != nullptr;
}

bool ItemHolderBase::HasNonRemovableItem() const {
  return FirstInMap([](const MappedSlot& m) { return m.item->LifeCycleType() == ::ItemLifeCycleType::NonAutoRemove; }) !=
         nullptr;
}

bool ItemHolderBase::IsCanGetItem(Item* item) {
  const bool fits = item && FreeSpaceSize() >= item->CellSize();
  // Raised for a refusal and for a null item as well. An item of cell size 3 with a free space of
  // 2 reports false.
  OnDetectionCapacity.Invoke(item, fits);
  return fits;
}

bool ItemHolderBase::DetectIsFull(Item* item) {
  // Raised before the check, so whatever listeners change in the holder is part of the answer.
  OnDetectIsHolderFull.Invoke(item);
  return IsFull();
}

void ItemHolderBase::ReserveExtraCells(Item* item) {
  if (!isCheckFreeCellCount) return;
  // Starts at 1 because `AddItem` has already filled the main cell; an item of size 3 reserves two
  // more.
  for (int i = 1; i < item->CellSize(); ++i) {
    // Extra cells come from the back, keeping the front for main cells. With five empty cells, an
    // item of size 3 sits in cell 0 and blocks 4 and 3, so the next item goes to 1.
    ItemSlot* cell = GetLastEmptySlot();
    if (!cell) {
      Engine::Log::Warning("No room left for every cell of " + item->gameObject()->name() + " in " + gameObject()->name() + ".",
                           this);
      // The item stays added, and the cells reserved so far stay reserved for it.
      return;
    }
    cell->Reserve(item);
    reservedSlotsMap[item].push_back(cell);
  }
}

void ItemHolderBase::ReleaseExtraCells(Item* item) {
  auto* cells = reservedSlotsMap.Find(item);
  if (!cells) return;
  for (auto& cell : *cells) {
    if (cell) cell->Clear(nullptr);
  }
  // Dropped last, because `cells` points into this entry.
  reservedSlotsMap.Remove(item);
}

// Puts the item in the first free cell, maps it and reserves its extra cells before any event, so
// handlers see a finished state. A null item, a second add or a full holder changes nothing.
void ItemHolderBase::AddItem(Item* item, bool isInvokeEvents) {
  if (!item) return;
  // Callers ask for room first; adding anyway would lose the item or map it twice.
  if (itemsSlotsMap.ContainsKey(item)) {
    Engine::Log::Warning("The item holder " + gameObject()->name() + " already holds " + item->gameObject()->name() +
                             "; nothing is added.",
                         this);
    return;
  }
  ItemSlot* slot = GetFirstEmptySlot();
  if (!slot) {
    Engine::Log::Warning("The item holder " + gameObject()->name() + " has no free cell for " + item->gameObject()->name() +
                             "; nothing is added.",
                         this);
    return;
  }
  slot->Add(item);
  itemsSlotsMap.Add(item, MappedSlot{item, slot});
  ReserveExtraCells(item);
  // In a holder without an owner, the item keeps the owner it had before.
  if (holderOwner) item->lastItemOwner = static_cast<Core::Characters::IInteractableObject*>(holderOwner.get());
  if (!isInvokeEvents) return;
  OnItemAdded.Invoke(this, item);
  // The count is read after the handlers above have run, so it includes what they added or
  // removed.
  if (itemsSlotsMap.Count() == 1) OnFirstItemAdded.Invoke(this, item);
}

// Undoes `AddItem`: clears the cell, drops the map entry, frees the extra cells, closes gaps, then
// raises events. With `isClearSlot` false the main cell is left as it is, and the caller has to
// deal with it.
void ItemHolderBase::RemoveItem(Item* item, bool isChangeItemsOrder, bool isInvokeEvents, bool isClearSlot) {
  if (!item) return;
  if (isClearSlot) {
    // Has to come before the map entry goes, since `SlotOf` finds the cell through the map.
    if (ItemSlot* slot = SlotOf(item)) slot->Clear(item);
  }
  itemsSlotsMap.Remove(item);
  if (isCheckFreeCellCount) ReleaseExtraCells(item);
  // Runs after the extra cells are released, so that they count as gaps too.
  if (isChangeItemsOrder && IsItemsOrderWrong()) ChangeItemsOrder();
  if (!isInvokeEvents) return;
  OnItemRemoved.Invoke(this, item);
  if (IsEmpty()) OnLastItemRemoved.Invoke(this, item);
}

void ItemHolderBase::ResetItemPosition(Item* item) {
  ItemSlot* slot = SlotOf(item);
  if (!item || !slot) return;
  Engine::Transform* t = item->transform();
  // The parent is set first, because the local rotation and position below are relative to it.
  t->SetParent(slot->transform(), true);
  t->SetLocalRotation(Engine::Quat::identity);
  t->SetLocalPosition(Engine::Vector3(0.0f));
}

void ItemHolderBase::InvokeOnItemAvailable(Item* item) {
  // An item removed while still on its way is ignored, so a late landing raises nothing.
  if (!item || !itemsSlotsMap.ContainsKey(item)) return;
  // The item is in place before its transfer ends, and the transfer is over before the holder's
  // listeners hear of the landing.
  ResetItemPosition(item);
  Engine::Ptr<ITransferableBehavior> transferable;
  if (item->TryGetInteractableItemsBehavior(transferable)) transferable->OnTransferEnd();
  OnItemAvailable.Invoke(this, item);
}

void ItemHolderBase::RemoveAll() {
  // Works on a copy of the keys, because each removal changes the map; it runs from the last key
  // to the first.
  std::vector<Item*> keys = itemsSlotsMap.Keys();
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    // A handler may have taken others meanwhile.
    const MappedSlot* mapped = itemsSlotsMap.Find(*it);
    if (!mapped) continue;
    // Held in its own pointer, because `RemoveItem` drops the map entry that `mapped` points to.
    Engine::Ptr<Item> item = mapped->item;
    if (!item) {
      // With the item gone, only its key is left to drop; no removal event is raised.
      itemsSlotsMap.Remove(*it);
      continue;
    }
    RemoveItem(item.get(), true, true, true);
    Engine::Ptr<IDespawnableBehavior> despawnable;
    // Checked again, since a removal handler may have destroyed the item. Despawning comes after
    // removal, when the holder no longer lists it.
    if (item && item->TryGetInteractableItemsBehavior(despawnable)) despawnable->Despawn();
  }
}

// True when a used cell directly follows an empty one: item, empty, item is wrong, while item,
// item, empty is fine. A null entry never counts as a gap.
bool ItemHolderBase::IsItemsOrderWrong() const {
  for (size_t i = 1; i < slots.size(); ++i) {
    if (InUse(slots[i].get()) && slots[i - 1] && slots[i - 1]->isEmpty) return true;
  }
  return false;
}

void ItemHolderBase::ChangeItemsOrder() {
  // Each pass moves every used cell one step toward the front.
  while (IsItemsOrderWrong()) {
    // From empty, empty, A the first pass gives empty, A, empty and the second A, empty, empty.
    // Swaps only move used cells forward, so the outer loop comes to an end.
    for (size_t i = 1; i < slots.size(); ++i) {
      if (slots[i - 1] && slots[i - 1]->isEmpty && InUse(slots[i].get())) SwapSlots(slots[i].get(), slots[i - 1].get());
    }
    // The neighbour links follow list order, so they are renewed after the swaps.
    SetupItemsSlotsOrders();
  }
  SortReservedSlots();
}

// Exchanges both the world placement and the list position of two cells. The map points at cell
// objects, not indices, so it needs no update.
void ItemHolderBase::SwapSlots(ItemSlot* a, ItemSlot* b) {
  if (!a || !b || a == b) return;
  Engine::Transform* ta = a->transform();
  Engine::Transform* tb = b->transform();
  const Engine::Vector3 pa = ta->position();
  const Engine::Quaternion ra = ta->rotation();
  ta->SetPositionAndRotation(tb->position(), tb->rotation());
  tb->SetPositionAndRotation(pa, ra);
  auto ia = std::find(slots.begin(), slots.end(), a);
  auto ib = std::find(slots.begin(), slots.end(), b);
  if (ia != slots.end() && ib != slots.end()) std::iter_swap(ia, ib);
}

// Moves reserved cells to the back of the list, keeping their order; no transform moves. A, R1, B,
// R2 becomes A, B, R2, R1 and then A, B, R1, R2.
void ItemHolderBase::SortReservedSlots() {
  ItemSlot* firstMoved = nullptr;
  size_t i = 0;
  while (i < slots.size()) {
    ItemSlot* slot = slots[i].get();
    // Meeting the first moved cell again means only moved cells remain; without this stop they
    // would go round forever.
    if (slot && slot == firstMoved) return;
    if (slot && slot->IsReserved()) {
      Engine::Ptr<ItemSlot> moved = slots[i];
      slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
      slots.push_back(moved);
      if (!firstMoved) firstMoved = slot;
      // The index stays, because the next cell has slid into this position.
      continue;
    }
    ++i;
  }
}

void ItemHolderBase::SetupItemsSlotsOrders() {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) continue;
    // The first and last cells get null on their outer side, as does a cell beside a null entry.
    slots[i]->SetPreviousSlot(i > 0 ? slots[i - 1].get() : nullptr);
    slots[i]->SetNextSlot(i + 1 < slots.size() ? slots[i + 1].get() : nullptr);
  }
}

void ItemHolderBase::OnValidate() {
  // Replaces the whole list, so an order set by hand is not kept.
  slots = GetComponentsInChildren<ItemSlot>(true);
  // Exclusions are kept only while the filter accepts `Any`.
  if (!HasAnyItemsFilter()) excludedItemsFilter.clear();
}

// Places copies in the cells without adding them to the holder, so the map does not know them;
// `SpawnAndAddItemsTest` goes through `AddItem` instead.
void ItemHolderBase::SpawnItemsTest(const Engine::Template& itemTemplate) {
  for (const auto& slot : slots) {
    if (!slot) continue;
    Engine::Transform* t = slot->transform();
    Engine::Instantiate(itemTemplate, t->position(), t->rotation(), t);
  }
}

void ItemHolderBase::SpawnAndAddItemsTest(const ::ItemData* data) {
  if (!data) return;
  for (const auto& slot : slots) {
    if (!slot) continue;
    Engine::Transform* t = slot->transform();
    auto copy = Engine::Instantiate<Item>(data->itemTemplate, t->position(), t->rotation(), t);
    if (copy) AddItem(copy.get(), true);
  }
}

// Finds items by hierarchy and leaves the map untouched, which suits copies from `SpawnItemsTest`.
// Items that were added need `DespawnAndRemoveItemsTest`.
void ItemHolderBase::DespawnItemsTest() {
  for (const auto& slot : slots) {
    if (!slot) continue;
    if (auto found = slot->GetComponentInChildren<Item>(true)) Engine::Object::DestroyImmediate(found->gameObject());
  }
}

void ItemHolderBase::DespawnAndRemoveItemsTest() {
  for (Item* key : itemsSlotsMap.Keys()) {
    const MappedSlot* mapped = itemsSlotsMap.Find(key);
    Engine::Ptr<Item> item = mapped ? mapped->item : nullptr;
    if (!item) continue;
    // Removed before it is destroyed, so the removal handlers still get a live item.
    RemoveItem(item.get(), true, true, true);
    Engine::Object::DestroyImmediate(item->gameObject());
  }
}

void ItemHolderBase::AddItemEditor(const ::ItemData* data) {
  // `AddItem` picks its cell by the same search, so the copy is created at the cell it will be
  // filed in.
  ItemSlot* slot = GetFirstEmptySlot();
  if (!data || !slot) return;
  Engine::Transform* t = slot->transform();
  auto copy = Engine::Instantiate<Item>(data->itemTemplate, t->position(), t->rotation(), t);
  if (!copy) return;
  AddItem(copy.get(), true);
  copy->transform()->SetLocalPosition(Engine::Vector3(0.0f));
  copy->transform()->SetLocalRotation(Engine::Quat::identity);
}

void ItemHolderBase::RemoveItemEditor(Item* item) {
  if (!item) return;
  RemoveItem(item, true, true, true);
  // Goes back to the pool instead of being destroyed, and only after the holder has let go of it.
  Engine::Pool::Despawn(item->gameObject());
}

}  // namespace Core::InteractableItems
