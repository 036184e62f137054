/*
 * Runs the till: a worker in the area starts a timed service for the customer at the front, and
 * completing it sends him back to his car's front seat and moves the queue up. Payment is made
 * when he leaves the front, not when the service ends, and its amount comes from the pump where
 * his car stands. interactionProceed keeps a second service from starting meanwhile.
 */
#include "game/Core/Locations/GS_GasStation/GasStationRegistry.h"

#include "game/Core/Audio/AudioService.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/CharacterType.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/GS_GasStation/GasStation.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Extensions/Extensions.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Interactable {

using Core::Characters::CharacterType;
using Core::Infrastructure::CoroutineRunner;

void GasStationRegistry::Awake() {
  if (progressBar) progressBar->HideImmediately();
}

void GasStationRegistry::InteractableArea_OnEnterArea(Character* character) {
  // Someone entering during a service does not replace the character already recorded for it.
  if (!interactionProceed) {
    currentInteractionCharacter = character;
    if (character && character->Type() == CharacterType::Assistant && interactableArea) interactableArea->HideGraphics();
  }
  StartInteraction();
}

bool GasStationRegistry::IsInteractionAvailable() { return currentActor && !interactionProceed; }

void GasStationRegistry::StartInteraction() {
  if (!IsInteractionAvailable()) return;
  // Set before the routine starts, so a nested call is turned away by IsInteractionAvailable.
  interactionProceed = true;
  Engine::RoutineHandle handle = CoroutineRunner::StartRoutine(InteractionRoutine(), this);
  if (handle.IsRunning()) interactionRoutine = handle;
  // The flag is read again because CompleteInteraction clears it; if that happened inside
  // StartRoutine, bouncing now would revive a bar already hidden.
  if (progressBar && interactionProceed) {
    progressBar->StartBounce();
    progressBar->HideText();
  }
}

void GasStationRegistry::CompleteInteraction() {
  interactionProceed = false;
  // Recorded before the customer walks off: leaving the front pays at once, at this worker's rate.
  if (IsWorkerInArea()) SetLastInteractableObject(interactableArea->CharactersInside().front().get());
  Actor* customer = currentActor.get();
  ::Core::TrafficSystem::Car* car = customer ? customer->CurrentCar.get() : nullptr;
  ActorSlot* seat = nullptr;
  if (car && car->ActorsHolder() && !car->ActorsHolder()->Slots().empty()) seat = car->ActorsHolder()->Slots().front().get();
  const bool sent = customer && customer->TaskManager() && seat;
  if (sent) customer->TaskManager()->SetDestinationTask(seat, true, nullptr);
  // A customer with no car to go back to still holds the front: moving the line up would walk him
  // into his own slot again and pay for him twice.
  if (sent && actorsHolder) actorsHolder->MoveQueue();
  if (!registrySounds.empty()) {
    ::Infrastructure::Services::AudioService::PlaySound(Extensions::GetRandom(registrySounds), transform());
  }
  if (progressBar) {
    progressBar->StopBounce();
    progressBar->Hide(true);
  }
}

// Finds the customer's pump among the next places by the actor on its front seat, which is the
// driver while his car lends its seats. With a pump income of 30 and an incomeValue of 10, its
// driver pays 30, while a customer matching no pump pays 10.
uint64_t GasStationRegistry::IncomeFor(const Actor* customer) const {
  for (const auto& next : nextPlaces) {
    InteractablePlace* place = next.get();
    Core::Interactions::ActorHolder* holder = place ? place->ActorsHolder() : nullptr;
    if (!holder || holder->Slots().empty() || !holder->Slots().front()) continue;
    if (holder->Slots().front()->Actor() != customer) continue;
    auto* pump = dynamic_cast<GasStation*>(place);
    const Core::StuffSettings* settings = pump && pump->UpgradableStuff() ? pump->UpgradableStuff()->CurrentSettings() : nullptr;
    return settings ? settings->income : incomeValue;
  }
  return incomeValue;
}

void GasStationRegistry::ActorsHolder_OnFirstActorLeft(Actor* actor) {
  Engine::Vector3 position = actor ? actor->transform()->position() : transform()->position();
  // Only the height is fixed: a customer at (4, 0.2, 7) gives an income position of (4, 1, 7).
  position.y = 1.0f;
  AddIncome(IncomeFor(actor), position);
  // The front is cleared before the announcement, so no service can start for the customer who has
  // just paid.
  currentActor.reset();
  InvokeOnSlotAvailable();
}

void GasStationRegistry::NextPlace_OnSlotAvailable(InteractablePlace* /*place*/) {
  if (progressBar) progressBar->HideText();
  // Room ahead restarts the service for a worker already there; StartInteraction does nothing if
  // one is running or nobody is at the front.
  if (IsWorkerInArea()) StartInteraction();
}

bool GasStationRegistry::TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) {
  // The register offers no assistant tasks, and clearing the list keeps a caller from reusing old
  // entries.
  tasks.clear();
  return false;
}

}  // namespace Core::Interactable
