#pragma once
// Branches on whether a holder holds at most so many items (or, with isFull, is full).
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/Interactable/InteractionBehavior/ConditionBase_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase_ConditionAction.h"

namespace Core::Interactable::InteractionBehavior {

class If_MoreEqualItemsCount_InteractionBehavior
    : public ConditionBase_InteractionBehavior<InteractionBehaviorBase_ConditionAction, InteractionBehaviorBase_ConditionAction> {
 public:
  Engine::Ptr<Core::InteractableItems::ItemHolderBase> itemsHolder;
  int expectedCount = 0;
  bool isFull = false;

  bool AssertCondition() override {
    if (!itemsHolder) return false;
    if (isFull) return itemsHolder->IsFull();
    return expectedCount >= itemsHolder->ItemCount();
  }
};

}  // namespace Core::Interactable::InteractionBehavior
