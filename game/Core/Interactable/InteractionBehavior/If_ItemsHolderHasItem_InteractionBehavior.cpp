#include "game/Core/Interactable/InteractionBehavior/If_ItemsHolderHasItem_InteractionBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable::InteractionBehavior {

using Self = If_ItemsHolderHasItem_InteractionBehavior;

std::vector<::ItemType> Self::ExpectedItems() const {
  std::vector<::ItemType> kinds{expectedItem};
  kinds.insert(kinds.end(), additionalItems.begin(), additionalItems.end());
  return kinds;
}

void Self::Init() {
  InteractionBehaviorBase::Init();
  if (trueAction) trueAction->Init();
  if (falseAction) falseAction->Init();
}

bool Self::Condition() const {
  const std::vector<::ItemType> kinds = ExpectedItems();
  const auto isAny = [](::ItemType kind) { return kind == ::ItemType::Any; };
  InteractablePlace* place = WorkInteractablePlace();
  auto* customer = place ? place->CurrentActor() : nullptr;
  bool present = false;
  if (itemsSource == EItemsSource::ItemActor) {
    auto item = customer ? customer->gameObject()->GetComponent<Core::InteractableItems::Items::Item>() : nullptr;
    // A customer that is not an item holds nothing.
    if (!item) return !hasItem;
    present = std::any_of(kinds.begin(), kinds.end(), [&](::ItemType kind) { return isAny(kind) || kind == item->Type(); });
  } else {
    Core::InteractableItems::ItemHolderBase* holder =
        itemsSource == EItemsSource::Scene ? itemsHolder.get() : (customer ? customer->ItemsHolder() : nullptr);
    present = holder && holder->ItemCount() >= 1 &&
              std::any_of(kinds.begin(), kinds.end(), [&](::ItemType kind) { return isAny(kind) || holder->HasItem(kind); });
  }
  return present == hasItem;
}

void Self::DoNeedInteraction() {
  isComplete = false;
  interactionActive = true;
  OnStartInteraction.Invoke(this);
  const bool holds = Condition();
  InteractionBehaviorBase* branch = holds ? trueAction.get() : falseAction.get();
  if (!branch) {
    CompleteInteraction();
    return;
  }
  if (holds) branch->OnCompleteInteraction.Add(this, &Self::True_OnCompleteInteraction);
  else branch->OnCompleteInteraction.Add(this, &Self::False_OnCompleteInteraction);
  branch->DoNeedInteraction();
}

void Self::True_OnCompleteInteraction(InteractionBehaviorBase* step) {
  if (step) step->OnCompleteInteraction.Remove(this, &Self::True_OnCompleteInteraction);
  CompleteInteraction();
}

void Self::False_OnCompleteInteraction(InteractionBehaviorBase* step) {
  if (step) step->OnCompleteInteraction.Remove(this, &Self::False_OnCompleteInteraction);
  CompleteInteraction();
}

void Self::OnDestroy() {
  if (trueAction) trueAction->OnCompleteInteraction.Remove(this, &Self::True_OnCompleteInteraction);
  if (falseAction) falseAction->OnCompleteInteraction.Remove(this, &Self::False_OnCompleteInteraction);
  InteractionBehaviorBase::OnDestroy();
}

}  // namespace Core::Interactable::InteractionBehavior
