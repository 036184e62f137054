/*
 * Drives a timed wait by the entry and exit events of an area. isWork says that the step is
 * needed, interactionProceed that somebody is working, and workCharacter who it is. An entry
 * starts the ticks, the worker's exit stops them and may pass the work on, and completion closes
 * the step to further entries.
 */
#include "game/Core/Interactable/InteractionBehavior/WaitTimeInArea_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "game/Extensions/Extensions.h"

namespace Core::Interactable::InteractionBehavior {

void WaitTimeInArea_InteractionBehavior::OnValidate() {
  if (!interactableArea) interactableArea = gameObject()->GetComponentInChildren<Interactions::InteractableArea>(true);
}

void WaitTimeInArea_InteractionBehavior::Init() {
  WaitTime_InteractionBehavior::Init();
  if (interactableArea) {
    Unsubscribe();  // a second Init must not handle an entry twice
    interactableArea->OnEnterArea.Add(this, &WaitTimeInArea_InteractionBehavior::InteractableArea_OnEnterArea);
    interactableArea->OnExitArea.Add(this, &WaitTimeInArea_InteractionBehavior::InteractableArea_OnExitArea);
    if (isHideInteractableArea) interactableArea->HideImmediately();
  }
  isWork = false;
}

void WaitTimeInArea_InteractionBehavior::Unsubscribe() {
  if (!interactableArea) return;
  interactableArea->OnEnterArea.Remove(this, &WaitTimeInArea_InteractionBehavior::InteractableArea_OnEnterArea);
  interactableArea->OnExitArea.Remove(this, &WaitTimeInArea_InteractionBehavior::InteractableArea_OnExitArea);
}

void WaitTimeInArea_InteractionBehavior::OnDestroy() {
  Unsubscribe();
  WaitTime_InteractionBehavior::OnDestroy();
}

void WaitTimeInArea_InteractionBehavior::DoNeedInteraction() {
  // Set before the area is looked at, because the entry handler ignores calls while it is false.
  isWork = true;
  if (interactableArea) {
    if (isHideInteractableArea) {
      interactableArea->Show();
    } else if (interactableArea->IsCharactersInside()) {
      // Whoever already stands in a visible area works at once; its first pass comes before the
      // bar is reset and shown below.
      InteractableArea_OnEnterArea(Extensions::GetRandom(interactableArea->CharactersInside()).get());
    }
  }
  WaitTime_InteractionBehavior::DoNeedInteraction();
}

void WaitTimeInArea_InteractionBehavior::InteractableArea_OnEnterArea(Character* character) {
  // While somebody works, later entries are ignored; those characters are found again when the
  // worker leaves.
  if (!isWork || interactionProceed) return;
  workCharacter = character;
  interactionCharacter = character;
  StartInteraction();
}

void WaitTimeInArea_InteractionBehavior::InteractableArea_OnExitArea(Character* character) {
  // Only the worker's own exit matters; a bystander who leaves must not stop the ticks.
  if (!isWork || !interactionProceed || character != workCharacter.get()) return;
  interactionCharacter = nullptr;
  StopInteraction();
  // If A works while B stands by, A's exit stops the ticks and B is passed to the entry handler as
  // the new worker. This needs interactionProceed to be false again, so it comes after
  // StopInteraction. A step that is already complete gets no new worker.
  if (!isComplete && interactableArea && interactableArea->IsCharactersInside())
    InteractableArea_OnEnterArea(interactableArea->CharactersInside().front().get());
}

void WaitTimeInArea_InteractionBehavior::StopInteraction() {
  WaitTime_InteractionBehavior::StopInteraction();
  workCharacter = nullptr;
}

void WaitTimeInArea_InteractionBehavior::DoCompleteInteraction() {
  if (isHideInteractableArea && interactableArea) interactableArea->Hide();
  WaitTime_InteractionBehavior::DoCompleteInteraction();
  workCharacter = nullptr;
  // From here on entries and exits are ignored until the next need.
  isWork = false;
}

}  // namespace Core::Interactable::InteractionBehavior
