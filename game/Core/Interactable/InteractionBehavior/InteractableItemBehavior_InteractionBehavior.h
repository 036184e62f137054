#pragma once
// Takes or uses (or puts back) the first landed item of a holder through its parts, by the mode's
// bits, and completes inside its start. With no landed item there is nothing to do.
#include "game/Core/Interactable/Enums/TransferMode.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/InteractableItems/ItemHolder.h"

namespace Core::Interactable::InteractionBehavior {

class InteractableItemBehavior_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<::Core::InteractableItems::ItemHolder> itemsHolder;
  Enums::TransferMode mode = Enums::TransferMode::Takeable;
  bool isRevert = false;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
