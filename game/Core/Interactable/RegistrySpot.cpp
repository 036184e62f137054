/*
 * Runs the desk's service from start to hand-over: an entry into the area or a freed next slot
 * leads to StartInteraction, which asks IsInteractionAvailable, sets interactionProceed and starts
 * the routine, and CompleteInteraction sends currentActor on. The flag keeps a second service from
 * starting meanwhile. Room ahead is checked at both ends, because it can be lost while the service
 * runs.
 */
#include "game/Core/Interactable/RegistrySpot.h"

#include "engine/routines/Routine.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/CharacterType.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Extensions/Extensions.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Interactable {

using Core::Characters::CharacterType;
using Core::Infrastructure::CoroutineRunner;

void RegistrySpot::Awake() {
  InteractablePlace::Awake();
  if (progressBar) {
    progressBar->HideImmediately();
    progressBar->HideText();
  }
}

void RegistrySpot::ShowNoRoomWarning() {
  if (!progressBar) return;
  progressBar->ShowText(localizationTextSetter.GetText(progressBar->GetTextFont(), progressBar->GetTextMaterial()));
  progressBar->ChangeToRedBar(true);
}

void RegistrySpot::ClearNoRoomWarning() {
  if (!progressBar) return;
  progressBar->HideText();
  progressBar->ChangeToRedBar(false);
}

void RegistrySpot::InteractableArea_OnEnterArea(Character* character) {
  // Someone entering during a running service does not replace currentInteractionCharacter.
  if (!interactionProceed) {
    currentInteractionCharacter = character;
    if (character && character->Type() == CharacterType::Assistant && interactableArea) {
      interactableArea->HideGraphics();
    }
  }
  StartInteraction();
}

void RegistrySpot::InteractableArea_OnExitArea(Character* character) {
  InteractablePlace::InteractableArea_OnExitArea(character);
  if (progressBar) progressBar->HideText();
}

// The warning goes even when nobody works the desk; a service also needs a worker in the area.
void RegistrySpot::NextPlace_OnSlotAvailable(InteractablePlace* /*place*/) {
  ClearNoRoomWarning();
  if (IsWorkerInArea()) StartInteraction();
}

bool RegistrySpot::IsInteractionAvailable() {
  Engine::Ptr<ActorSlot> slot;
  const bool hasRoom = GetAvailableSlotInNextPlace(slot);
  if (!hasRoom) ShowNoRoomWarning();
  return currentActor && hasRoom && !interactionProceed;
}

void RegistrySpot::StartInteraction() {
  if (!IsInteractionAvailable()) return;
  // Set before the routine starts: if CompleteInteraction runs before StartRoutine returns, the
  // flag is already false again below, and the bar does not start bouncing for a finished service.
  interactionProceed = true;
  Engine::RoutineHandle handle = CoroutineRunner::StartRoutine(InteractionRoutine(), this);
  if (handle.IsRunning()) interactionRoutine = handle;
  if (progressBar && interactionProceed) {
    progressBar->StartBounce();
    ClearNoRoomWarning();
  }
}

void RegistrySpot::CompleteInteraction() {
  interactionProceed = false;
  Engine::Ptr<ActorSlot> slot;
  // Starting requires room in a next place, but if that room was taken during the service the
  // despawn place serves as the way out.
  if (!GetAvailableSlotInNextPlace(slot) && despawnPlace) despawnPlace->TryGetAvailableSlot(slot);
  if (IsWorkerInArea()) SetLastInteractableObject(interactableArea->CharactersInside().front().get());
  Actor* actor = currentActor.get();
  if (!slot || !actor || !actor->TaskManager()) {
    // Nowhere to go: the customer keeps the desk, and the finished service completes at once when
    // a next place announces room.
    interactionLeft = interactionTime;
    if (progressBar) progressBar->StopBounce();
    return;
  }
  actor->TaskManager()->SetDestinationTask(slot.get(), true, nullptr);
  if (actorsHolder) actorsHolder->MoveQueue();
  PlayRegistrySound();
  // Reached just when the customer was sent on; one held at the desk raises no event and plays no
  // sound.
  OnInteractionComplete.Invoke();
  if (progressBar) {
    progressBar->StopBounce();
    progressBar->Hide(true);
  }
}

void RegistrySpot::PlayRegistrySound() {
  if (registrySounds.empty()) return;
  ::Infrastructure::Services::AudioService::PlaySound(Extensions::GetRandom(registrySounds), transform());
}

}  // namespace Core::Interactable
