#pragma once
// A carryable object of one item kind. Its reactions live in behaviour parts on the same object,
// which `Init` collects in component order and `TryGetInteractableItemsBehavior` hands out.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Core.h"
#include "engine/core/GameObject.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/InteractableItems/IInteractableItemBehavior.h"
#include "game/Core/InteractableItems/ItemData.h"

namespace Core::InteractableItems::Items {

class Item : public Engine::Behaviour {
 public:
  // The item's extent; the y of its local scale is the item's height in a stack.
  Engine::Ptr<Engine::Transform> bounds;
  // How many cells of a cell-counting holder the item takes.
  int cellSize = 1;
  // The behaviour parts in component order; empty until `Init`.
  std::vector<Engine::Ptr<IInteractableItemBehavior>> interactableItemsBehaviorPartMap;
  // The character whose holder most recently received the item.
  Engine::Ptr<Core::Characters::IInteractableObject> lastItemOwner;

  // The kind holders filter on. Authored on the template beside the data, and changed at run
  // time by items that become another kind (a carried customer), while the data keeps its own.
  ::ItemType Type() const { return type_; }
  void SetType(::ItemType kind) { type_ = kind; }
  ::ItemLifeCycleType LifeCycleType() const { return lifeCycleType_; }
  void SetLifeCycleType(::ItemLifeCycleType lifeCycle) { lifeCycleType_ = lifeCycle; }
  const ::ItemData* ItemData() const { return itemData_; }
  void SetItemData(const ::ItemData* data) { itemData_ = data; }
  Engine::Transform* Bounds() const { return bounds.get(); }
  int CellSize() const { return cellSize; }
  Core::Characters::IInteractableObject* LastItemOwner() const { return lastItemOwner.get(); }
  void SetLastItemOwner(Core::Characters::IInteractableObject* owner) { lastItemOwner = owner; }

  // Pooled items are brought to life again on every reuse: the last owner is forgotten and the
  // parts are collected anew and set up, in component order.
  virtual void Init();

  // The first part of the list that is a T.
  template <class T>
  bool TryGetInteractableItemsBehavior(Engine::Ptr<T>& out) const {
    for (const auto& part : interactableItemsBehaviorPartMap) {
      if (T* match = dynamic_cast<T*>(part.get())) {
        out = Engine::Ptr<T>(match);
        return true;
      }
    }
    out = Engine::Ptr<T>();
    return false;
  }

  void OnDestroy() override;

 private:
  const ::ItemData* itemData_ = nullptr;
  ::ItemType type_ = ::ItemType::None;
  ::ItemLifeCycleType lifeCycleType_ = ::ItemLifeCycleType::Default;
};

}  // namespace Core::InteractableItems::Items
