#include "game/Core/InteractableItems/ItemHolderBase.h"

#include <algorithm>

namespace Core::InteractableItems {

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
    if (slot && slot->item && slot->IsItemAvailable() && MatchesKind(kind, slot->item->Type())) ++count;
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

Engine::Ptr<ItemSlot> ItemHolderBase::SlotOf(const Item* item) const {
  for (const auto& slot : slots) {
    if (slot && slot->item == item) return slot;
  }
  return nullptr;
}

void ItemHolderBase::AddItem(Item* item, bool isInvokeEvents) {
  auto slot = GetFirstEmptySlot();
  if (!item || !slot) return;
  slot->item = item;
  slot->isEmpty = false;
  slot->SetItemAvailable(false);
  items_.emplace_back(item);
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
  if (isChangeItemsOrder) CloseUp();
  if (!isInvokeEvents) return;
  OnItemRemoved.Invoke(this, item);
  if (items_.empty()) OnLastItemRemoved.Invoke(this, item);
}

void ItemHolderBase::SetItemAvailable(Item* item) {
  auto slot = SlotOf(item);
  if (!slot) return;
  slot->SetItemAvailable(true);
  OnItemAvailable.Invoke(this, item);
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
      free->SetItemAvailable(available);
      moved->transform()->SetParent(free->transform(), false);
      moved->transform()->SetLocalPosition(Engine::Vector3(0.0f));
      break;
    }
  }
}

}  // namespace Core::InteractableItems
