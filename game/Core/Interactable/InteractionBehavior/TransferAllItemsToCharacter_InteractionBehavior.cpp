/*
 * Runs an output provider for as long as the step lasts. Init leaves the provider idle, the start
 * points it at the right holder and sets it working, and completion undoes both. The end of the
 * step comes from watching the source holder, not from the provider.
 */
#include "game/Core/Interactable/InteractionBehavior/TransferAllItemsToCharacter_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Interactable::InteractionBehavior {

using ::Core::InteractableItems::ItemHolderBase;

void TransferAllItemsToCharacter_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  if (workItemsProvider) {
    workItemsProvider->ChangeProviderType(::Core::InteractableItems::ProviderType::Output);
    workItemsProvider->SetIsWork(false);
  }
  SwitchTrigger(false);
}

void TransferAllItemsToCharacter_InteractionBehavior::SwitchTrigger(bool enabled) {
  // Only an Additional step with alwaysEnable off touches the area: Init disables it, the start
  // enables it, completion disables it again. Otherwise the area keeps its state.
  if (holderType != HolderType::Additional || alwaysEnable || !workItemsProvider) return;
  if (auto* area = workItemsProvider->InteractableArea()) area->SetIsInteractionEnabled(enabled);
}

void TransferAllItemsToCharacter_InteractionBehavior::SelectExternHolder() {
  // With no worker, no extra-holder component or no holder under the key, the provider keeps the
  // holder it already had.
  if (holderType != HolderType::Additional || !workItemsProvider || !WorkActor()) return;
  auto extra = WorkActor()->SceneObject()->GetComponent<::Core::Characters::Actors::Helpers::ActorAdditionalHolder>();
  if (!extra) return;
  if (auto* holder = extra->GetHolder(additionalHolderKey)) workItemsProvider->SetExternItemsHolder(holder);
}

void TransferAllItemsToCharacter_InteractionBehavior::ClearExternHolder() {
  if (workItemsProvider) workItemsProvider->ClearExternHolder();
}

void TransferAllItemsToCharacter_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  // Nothing would ever leave an empty holder, so completion is scheduled directly and the provider
  // stays off.
  if (HolderIsEmpty(workItemsHolder.get())) {
    pendingComplete_ = StepDelays::CompleteAfter(this);
    return;
  }
  // The watch begins before the provider works, so that a removal made as soon as it is switched
  // on is noticed.
  itemLeft_.Watch(workItemsHolder.get(),
                  mode == TransferMode::Single ? &ItemHolderBase::OnItemRemoved : &ItemHolderBase::OnLastItemRemoved,
                  [this] { pendingComplete_ = StepDelays::CompleteAfter(this); });
  SelectExternHolder();
  SwitchTrigger(true);
  if (workItemsProvider) workItemsProvider->SetIsWork(true);
}

void TransferAllItemsToCharacter_InteractionBehavior::DoCompleteInteraction() {
  StopCoroutine(checkToCanInteractRoutine);
  checkToCanInteractRoutine = {};
  if (workItemsProvider) workItemsProvider->SetIsWork(false);
  ClearExternHolder();
  SwitchTrigger(false);
  itemLeft_.Stop();
}

void TransferAllItemsToCharacter_InteractionBehavior::OnDestroy() {
  StepDelays::Cancel(pendingComplete_);
  itemLeft_.Stop();
}

}  // namespace Core::Interactable::InteractionBehavior
