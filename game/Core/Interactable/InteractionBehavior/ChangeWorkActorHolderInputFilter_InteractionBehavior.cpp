/*
 * Builds the list of kinds from one of two sources, then hands it to the work actor's holder in a
 * single call. Without an actor or holder the step just completes.
 */
#include "game/Core/Interactable/InteractionBehavior/ChangeWorkActorHolderInputFilter_InteractionBehavior.h"

#include "game/Core/InteractableItems/ItemHolderBase.h"

namespace Core::Interactable::InteractionBehavior {

void ChangeWorkActorHolderInputFilter_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  std::vector<::ItemType> kinds;
  if (isUseGenerateItemBehavior) {
    ::ItemData* chosen = changeItem ? changeItem->NeedItem() : nullptr;
    // With no generator, or none chosen yet, the list holds the single kind None and is not empty.
    kinds.push_back(chosen ? chosen->Type() : ::ItemType::None);
  } else {
    for (const auto& data : changeItemListData)
      if (data) kinds.push_back(data->Type());
  }
  Core::Characters::ICharacter* actor = WorkActor();
  if (auto* holder = actor ? actor->ItemsHolder() : nullptr) holder->SetItemsFilter(kinds);
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
