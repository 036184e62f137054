#include "game/Core/InteractableItems/ItemHolderBase.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"

namespace Core::InteractableItems {

// Out of line: its members' destructors are compiled once, not in every user.
ItemHolderBase::~ItemHolderBase() = default;

bool ItemHolderBase::IsFull() const {
  for (const auto& slot : slots) {
    if (slot && slot->isEmpty && !slot->IsReserved()) return false;
  }
  return true;
}

int ItemHolderBase::FreeSlotCount() const {
  int count = 0;
  for (const auto& slot : slots) {
    if (slot && slot->isEmpty) ++count;
  }
  return count;
}

int ItemHolderBase::GetItemCount(::ItemType kind) const {
  int count = 0;
  for (const auto& slot : slots) {
    // Extra cells of a multi-cell item name it too; only its own cell counts it.
    if (slot && slot->item && slot->IsItemAvailable() && !slot->IsReserved() && MatchesKind(kind, slot->item->Type())) {
      ++count;
    }
  }
  return count;
}

bool ItemHolderBase::TryGetFirstAvailableItem(::ItemType kind, Engine::Ptr<Item>& item) const {
  for (const auto& slot : slots) {
    if (slot && slot->item && slot->IsItemAvailable() && !slot->IsReserved() &&
        MatchesKind(kind, slot->item->Type())) {
      item = slot->item;
      return true;
    }
  }
  item = nullptr;
  return false;
}

Engine::Ptr<Item> ItemHolderBase::GetFirstItem() const { return items_.empty() ? nullptr : items_.front(); }
Engine::Ptr<Item> ItemHolderBase::GetLastItem() const { return items_.empty() ? nullptr : items_.back(); }

bool ItemHolderBase::IsAccepted(::ItemType kind) const {
  return std::any_of(inputItemsFilter.begin(), inputItemsFilter.end(),
                     [kind](::ItemType f) { return MatchesKind(f, kind); });
}

Engine::Ptr<ItemSlot> ItemHolderBase::GetFirstEmptySlot() const {
  for (const auto& slot : slots) {
    if (slot && slot->isEmpty && !slot->IsReserved()) return slot;
  }
  return nullptr;
}

Engine::Ptr<ItemSlot> ItemHolderBase::GetLastEmptySlot() const {
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    if (*it && (*it)->isEmpty && !(*it)->IsReserved()) return *it;
  }
  return nullptr;
}

int ItemHolderBase::FreeSpaceSize() const { return isCheckFreeCellCount ? FreeSlotCount() : INT_MAX; }

Engine::Ptr<ItemSlot> ItemHolderBase::SlotOf(const Item* item) const {
  // The item's own cell first: its extra cells name it as well.
  for (const auto& slot : slots) {
    if (slot && slot->item == item && !slot->IsReserved()) return slot;
  }
  for (const auto& slot : slots) {
    if (slot && slot->item == item) return slot;
  }
  return nullptr;
}

std::vector<Engine::Ptr<ItemSlot>> ItemHolderBase::ReservedSlotsOf(const Item* item) const {
  for (const auto& [held, cells] : reservedSlotsMap_) {
    if (held.rawUnchecked() == item) return cells;
  }
  return {};
}

void ItemHolderBase::ReserveExtraCells(Item* item) {
  if (!isCheckFreeCellCount || item->CellSize() <= 1) return;
  std::vector<Engine::Ptr<ItemSlot>> cells;
  for (int i = 1; i < item->CellSize(); ++i) {
    auto cell = GetLastEmptySlot();
    if (!cell) {
      Engine::Log::Warning("No room left for every cell of " + item->gameObject()->name() + " in " +
                               gameObject()->name() + ".",
                           this);
      break;
    }
    cell->Reserve(item);
    cells.push_back(cell);
  }
  if (!cells.empty()) reservedSlotsMap_.emplace_back(item, std::move(cells));
}

void ItemHolderBase::ReleaseExtraCells(const Item* item) {
  // Released whatever the cell counting says now, so a switched flag never strands a cell.
  auto it = std::find_if(reservedSlotsMap_.begin(), reservedSlotsMap_.end(),
                         [item](const auto& entry) { return entry.first.rawUnchecked() == item; });
  if (it == reservedSlotsMap_.end()) return;
  for (auto& cell : it->second) {
    if (cell && cell->item == item) cell->Clear(nullptr);
  }
  reservedSlotsMap_.erase(it);
}

void ItemHolderBase::AddItem(Item* item, bool isInvokeEvents) {
  auto slot = GetFirstEmptySlot();
  if (!item || !slot) return;
  slot->item = item;
  slot->isEmpty = false;
  slot->SetIsItemAvailable(false);
  items_.emplace_back(item);
  ReserveExtraCells(item);
  if (owner) item->lastItemOwner = owner;
  if (!isInvokeEvents) return;
  OnItemAdded.Invoke(this, item);
  if (items_.size() == 1) OnFirstItemAdded.Invoke(this, item);
}

void ItemHolderBase::RemoveItem(Item* item, bool isChangeItemsOrder, bool isInvokeEvents, bool isClearSlot) {
  if (!item) return;
  if (isClearSlot) {
    if (auto slot = SlotOf(item)) slot->Clear(item);
  }
  items_.erase(std::remove_if(items_.begin(), items_.end(),
                              [item](const Engine::Ptr<Item>& held) { return !held || held == item; }),
               items_.end());
  ReleaseExtraCells(item);
  if (isChangeItemsOrder) CloseUp();
  if (!isInvokeEvents) return;
  OnItemRemoved.Invoke(this, item);
  if (items_.empty()) OnLastItemRemoved.Invoke(this, item);
}

void ItemHolderBase::InvokeOnItemAvailable(Item* item) {
  auto slot = SlotOf(item);
  if (!slot) return;
  slot->SetIsItemAvailable(true);
  OnItemAvailable.Invoke(this, item);
}

void ItemHolderBase::RemoveAll() {
  for (size_t i = items_.size(); i-- > 0;) {
    if (i >= items_.size()) continue;  // a handler may have taken others meanwhile
    Engine::Ptr<Item> item = items_[i];
    if (!item) {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    RemoveItem(item.get(), true, true, true);
    Engine::Ptr<IDespawnableBehavior> despawnable;
    if (item && item->TryGetInteractableItemsBehavior(despawnable)) despawnable->Despawn();
  }
}

void ItemHolderBase::CloseUp() {
  // Each held item moves down into the first free slot before it, keeping its landed state.
  for (size_t i = 0; i < slots.size(); ++i) {
    auto& free = slots[i];
    if (!free || !free->isEmpty || free->IsReserved()) continue;
    for (size_t j = i + 1; j < slots.size(); ++j) {
      auto& held = slots[j];
      if (!held || !held->item || held->IsReserved()) continue;
      Engine::Ptr<Item> moved = held->item;
      bool available = held->IsItemAvailable();
      held->Clear(nullptr);
      free->item = moved;
      free->isEmpty = false;
      free->SetIsItemAvailable(available);
      moved->transform()->SetParent(free->transform(), false);
      moved->transform()->SetLocalPosition(Engine::Vector3(0.0f));
      break;
    }
  }
}

}  // namespace Core::InteractableItems
