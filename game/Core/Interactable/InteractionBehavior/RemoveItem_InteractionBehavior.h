#pragma once
// Takes one item of a kind out of a holder (its own, or the served customer's) as soon as one has
// landed there, at the earliest the frame after its start, and completes in that frame.
#include "engine/routines/Routine.h"
#include "game/Core/Interactable/Enums/RemoveItemSource.h"
#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Interactable::InteractionBehavior {

class RemoveItem_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Engine::Ptr<::Core::InteractableItems::ItemHolderBase> itemsHolderBase;
  Enums::RemoveItemSource removeSource = Enums::RemoveItemSource::FromHolder;
  bool isUseGenerateItemBehavior = true;
  Engine::Ptr<GenerateItem_InteractionBehavior> itemToRemove;
  Engine::Ptr<::ItemData> itemDataToRemove;
  bool withAnimation = true;
  bool withVFX = true;
  bool isSortItemSlots = true;
  Engine::RoutineHandle removeRoutine;

  bool IsFromHolder() const { return removeSource == Enums::RemoveItemSource::FromHolder; }

  void DoNeedInteraction() override;

 private:
  Engine::Routine RemoveRoutine();
};

// The holder an item step works on: the served customer's or the authored one.
::Core::InteractableItems::ItemHolderBase* SourceHolder(const InteractionBehaviorBase& step, Enums::RemoveItemSource source,
                                                        ::Core::InteractableItems::ItemHolderBase* authored);

}  // namespace Core::Interactable::InteractionBehavior
