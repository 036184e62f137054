#include "game/Core/Income/IncomeSlot.h"

namespace Core::Income {

void IncomeSlot::Reserve(ResourceItem* bill) {
  isReserved = true;
  if (!bill) return;
  bill->OnCollected.Remove(this, &IncomeSlot::Bill_OnCollected);
  bill->OnCollected.Add(this, &IncomeSlot::Bill_OnCollected);
}

void IncomeSlot::Unreserve(ResourceItem* bill) {
  if (bill) bill->OnCollected.Remove(this, &IncomeSlot::Bill_OnCollected);
  isReserved = false;
}

void IncomeSlot::AddItem(ResourceItem* bill) {
  if (!bill) return;
  if (item && item.get() != bill) {
    item->value += bill->value;
    bill->OnCollected.Remove(this, &IncomeSlot::Bill_OnCollected);
    bill->Despawn();
    return;
  }
  item = Engine::Ptr<ResourceItem>(bill);
  bill->OnCollected.Remove(this, &IncomeSlot::Bill_OnCollected);
  bill->OnCollected.Add(this, &IncomeSlot::Bill_OnCollected);
  OnGetItem.Invoke(this);
}

void IncomeSlot::RemoveItem(ResourceItem* bill) {
  if (bill) bill->OnCollected.Remove(this, &IncomeSlot::Bill_OnCollected);
  if (!bill || item.get() != bill) return;
  item = {};
  isReserved = false;
  OnLostItem.Invoke(this);
}

void IncomeSlot::Clear() {
  if (!item) return;
  ResourceItem* bill = item.get();
  bill->OnCollected.Remove(this, &IncomeSlot::Bill_OnCollected);
  item = {};
  isReserved = false;
  bill->Despawn();
}

}  // namespace Core::Income
