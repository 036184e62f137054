/*
 * Takes a snapshot of the carried items when the step starts and uses that list for the whole
 * wait. An empty list or a move that is already possible completes through StepDelays; otherwise a
 * coroutine polls CanMove and calls CompleteInteraction itself. DoCompleteInteraction ends the
 * polling and hides the bars.
 */
#include "game/Core/Interactable/InteractionBehavior/WaitToCanTransferAllItems_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "game/Core/Interactable/InteractionBehavior/StepWaitBars.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

using Self = WaitToCanTransferAllItems_InteractionBehavior;

void Self::OnValidate() { StepWaitBars::FillFromChildren(*gameObject(), progressBar, messageBar); }

void Self::Init() {
  InteractionBehaviorBase::Init();
  StepWaitBars::HideAtOnce(progressBar.get(), messageBar.get());
}

bool Self::CarriedItems(std::vector<Engine::Ptr<Item>>& items) const {
  items.clear();
  Core::Characters::ICharacter* actor = WorkActor();
  Core::InteractableItems::ItemHolderBase* holder = actor ? actor->ItemsHolder() : nullptr;
  if (!holder) return false;
  // Empty cells are skipped: filled, empty, filled gives two items.
  for (const auto& slot : holder->Slots())
    if (slot && !slot->IsEmpty()) items.push_back(slot->item);
  return !items.empty();
}

bool Self::CanMove(const std::vector<Engine::Ptr<Item>>& items) const {
  Core::Characters::ICharacter* actor = WorkActor();
  // The list is tested as a whole. Without a provider or an actor the answer is no, so the wait
  // goes on.
  return workItemsProvider && actor && workItemsProvider->IsCanMoveItem(items, actor->ItemsHolder());
}

void Self::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  std::vector<Engine::Ptr<Item>> items;
  // A missing actor or holder also lands here, so the step does not wait for items that cannot
  // exist.
  if (!CarriedItems(items)) {
    StepDelays::CompleteAfter(this);
    return;
  }
  if (CanMove(items)) {
    StepDelays::CompleteAfter(this);
    StepWaitBars::Hide(progressBar.get(), messageBar.get());
    return;
  }
  // A repeated start replaces the running check, so two loops never poll side by side.
  StopCoroutine(checkToCanInteractRoutine);
  checkToCanInteractRoutine = StartCoroutine(CheckToCanInteract(std::move(items)));
  StepWaitBars::ShowWaiting(progressBar.get(), messageBar.get(), localizationText);
}

Engine::Routine Self::CheckToCanInteract(std::vector<Engine::Ptr<Item>> items) {
  while (true) {
    // Yields first because the same test has just failed in DoNeedInteraction.
    co_await Engine::NextFrame{};
    if (CanMove(items)) {
      CompleteInteraction();
      co_return;
    }
  }
}

void Self::DoCompleteInteraction() {
  StopCoroutine(checkToCanInteractRoutine);
  StepWaitBars::Hide(progressBar.get(), messageBar.get());
}

}  // namespace Core::Interactable::InteractionBehavior
