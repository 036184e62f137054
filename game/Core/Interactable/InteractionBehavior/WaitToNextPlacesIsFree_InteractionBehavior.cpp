/*
 * Gates a step on room in a next place. DoNeedInteraction completes directly when HasRoom says
 * yes, else it starts CheckRoom, which repeats the same test and completes the step itself.
 * DoCompleteInteraction stops that routine and hides the bars.
 */
#include "game/Core/Interactable/InteractionBehavior/WaitToNextPlacesIsFree_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "game/Core/Interactable/InteractionBehavior/StepWaitBars.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable::InteractionBehavior {

using Self = WaitToNextPlacesIsFree_InteractionBehavior;

void Self::OnValidate() { StepWaitBars::FillFromChildren(*gameObject(), progressBar, messageBar); }

void Self::Init() {
  InteractionBehaviorBase::Init();
  StepWaitBars::HideAtOnce(progressBar.get(), messageBar.get());
}

bool Self::HasRoom() const {
  InteractablePlace* place = WorkInteractablePlace();
  // Without an owning place there is no room, so the step keeps waiting.
  return place && place->IsHasAvailableSlotInNextPlace();
}

void Self::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  if (HasRoom()) {
    CompleteInteraction();
    return;
  }
  // Drops a check left from an earlier start before its handle is overwritten.
  StopCoroutine(checkRoutine_);
  checkRoutine_ = StartCoroutine(CheckRoom());
  StepWaitBars::ShowWaiting(progressBar.get(), messageBar.get(), localizationText);
}

Engine::Routine Self::CheckRoom() {
  while (true) {
    co_await Engine::NextFrame{};
    if (HasRoom()) {
      CompleteInteraction();
      co_return;
    }
  }
}

void Self::DoCompleteInteraction() {
  StopCoroutine(checkRoutine_);
  StepWaitBars::Hide(progressBar.get(), messageBar.get());
}

}  // namespace Core::Interactable::InteractionBehavior
