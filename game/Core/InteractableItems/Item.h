#pragma once
// A carryable object of one item kind. Its behaviour parts sit beside it on the same object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/InteractableItems/IInteractableItemBehavior.h"
#include "game/Core/InteractableItems/ISpawnableBehavior.h"
#include "game/Core/InteractableItems/ItemData.h"

namespace Core::InteractableItems {

class Item : public Engine::Behaviour {
 public:
  // The character that last held the item; set by holders that have an owner.
  Engine::Ptr<Core::Characters::IInteractableObject> lastItemOwner;
  // How many cells of a cell-counting holder the item takes.
  int cellSize = 1;

  // Items come from pools, so a reused instance is given its data again on every spawn.
  // Every behaviour part on the item's object is set up again, in component order.
  virtual void Init(const ItemData* data) {
    itemData_ = data;
    for (auto& part : GetComponents<IInteractableItemBehavior>()) {
      if (part) part->Init();
    }
  }
  int CellSize() const { return cellSize; }
  void SetItemData(const ItemData* data) { itemData_ = data; }
  ::ItemType Type() const { return itemData_ ? itemData_->type : ::ItemType::None; }
  const ItemData* GetItemData() const { return itemData_; }

  // The behaviour part of the asked interface, when the item has one.
  template <class T>
  bool TryGetInteractableItemsBehavior(Engine::Ptr<T>& out) const {
    out = gameObject()->GetComponent<T>();
    return static_cast<bool>(out);
  }

  // Products pop in when spawned through their spawnable part; without one the item appears as it is.
  virtual void PlaySpawnAnimation() {
    Engine::Ptr<ISpawnableBehavior> spawnable;
    if (TryGetInteractableItemsBehavior(spawnable)) spawnable->PlaySpawnAnimation();
  }

 private:
  const ItemData* itemData_ = nullptr;
};

}  // namespace Core::InteractableItems
