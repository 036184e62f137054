#pragma once
// One position of an income pile: at most one bill lies here; a bill flying here reserves it.
#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "game/Core/Income/ResourceItem.h"

namespace Core::Income {

class IncomeSlot : public Engine::Behaviour {
 public:
  Engine::Ptr<ResourceItem> item;
  bool isReserved = false;
  Engine::Event<IncomeSlot*> OnGetItem;
  Engine::Event<IncomeSlot*> OnLostItem;

  ResourceItem* Item() const { return item.get(); }
  bool IsReserved() const { return isReserved; }
  bool IsEmpty() const { return !item && !isReserved; }

  void Reserve(ResourceItem* bill);
  void Unreserve(ResourceItem* bill);
  // A bill arriving where one lies merges into it and goes back to the pool.
  void AddItem(ResourceItem* bill);
  void RemoveItem(ResourceItem* bill);
  // Returns a lying bill to the pool without an event; a reservation stays.
  void Clear();

 private:
  void Bill_OnCollected(ResourceItem* bill) { RemoveItem(bill); }
};

}  // namespace Core::Income
