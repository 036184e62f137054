#pragma once
// Branches on whether the kind an earlier generator step chose is the expected one.
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/Interactable/InteractionBehavior/ConditionBase_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase_ConditionAction.h"

namespace Core::Interactable::InteractionBehavior {

class If_MatchGeneratedItem_InteractionBehavior
    : public ConditionBase_InteractionBehavior<InteractionBehaviorBase_ConditionAction, InteractionBehaviorBase_ConditionAction> {
 public:
  Engine::Ptr<GenerateItem_InteractionBehavior> generatedItem;
  Engine::Ptr<::ItemData> expectedItemData;

  bool AssertCondition() override {
    ::ItemData* chosen = generatedItem ? generatedItem->NeedItem() : nullptr;
    return chosen && expectedItemData && chosen->Type() == expectedItemData->Type();
  }
};

}  // namespace Core::Interactable::InteractionBehavior
