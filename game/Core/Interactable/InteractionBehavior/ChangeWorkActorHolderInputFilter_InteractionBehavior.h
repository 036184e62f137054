#pragma once
// Changes the kinds the served character's holder admits: the generator's kind alone, or an
// authored list in order. Completes inside its start.
#include <vector>

#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class ChangeWorkActorHolderInputFilter_InteractionBehavior : public InteractionBehaviorBase {
 public:
  bool isUseGenerateItemBehavior = true;
  Engine::Ptr<GenerateItem_InteractionBehavior> changeItem;
  std::vector<Engine::Ptr<::ItemData>> changeItemListData;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
