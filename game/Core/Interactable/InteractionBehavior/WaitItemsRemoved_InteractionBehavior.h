#pragma once
// Waits until the holder has given up every item of the kind: a removal of the kind completes
// only when none of it is left.
#include "game/Core/Interactable/InteractionBehavior/WaitItemRemoved_InteractionBehavior.h"

namespace Core::Interactable::InteractionBehavior {

class WaitItemsRemoved_InteractionBehavior : public WaitItemRemoved_InteractionBehavior {
 public:
  void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item) override;
};

}  // namespace Core::Interactable::InteractionBehavior
