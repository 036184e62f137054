#pragma once
// Moves items from one holder to another through a provider's manual transfer, one at once and
// then one every provider delay while one can move; completes when that transfer has ended.
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/InteractableItems/ItemProvider.h"

namespace Core::Interactable::InteractionBehavior {

class TransferItem_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<::Core::InteractableItems::ItemProvider> itemProvider;
  Engine::Ptr<::Core::InteractableItems::ItemHolderBase> fromHolder;
  Engine::Ptr<::Core::InteractableItems::ItemHolderBase> toHolder;

  void DoNeedInteraction() override;

 private:
  Engine::Routine TransferRoutine();
};

}  // namespace Core::Interactable::InteractionBehavior
