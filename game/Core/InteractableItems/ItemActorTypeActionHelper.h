#pragma once
// A tag naming the item kind a place or a customer works with: on a customer its own kind, on a
// place the kind it accepts.
#include "engine/core/Component.h"
#include "game/Core/InteractableItems/ItemType.h"

namespace Core::InteractableItems {

class ItemActorTypeActionHelper : public Engine::Behaviour {
 public:
  ItemType WorkActorType() const { return workActorType_; }
  void SetWorkActorType(ItemType value) { workActorType_ = value; }

 private:
  ItemType workActorType_ = ItemType::None;
};

}  // namespace Core::InteractableItems
