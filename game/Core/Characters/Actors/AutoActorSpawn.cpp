/*
 * Runs a spawn loop as a coroutine on a shared host and starts it from build signals, freed slots
 * and direct calls. Awake subscribes to the trigger that triggerType picks; with isWork on, the
 * build signal starts the loop with firstSpawnRandomDelay and the start places are watched from
 * then on. A loop ends by itself when no place can take an actor, and a freed slot starts a new
 * one. Every start goes through StartAutoSpawn, which cancels the earlier loops first.
 */
#include "game/Core/Characters/Actors/AutoActorSpawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorSpawner.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/RvPlacements/IReservable.h"
#include "game/Extensions/Extensions.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Spawners {

using ::Core::Characters::Actors::Actor;
using ::Core::Interactable::InteractablePlace;
using ::Core::Interactions::ActorSlot;

void AutoActorSpawn::Awake() {
  if (!actorSpawner) actorSpawner = GetComponent<ActorSpawner>();
  switch (triggerType) {
    case TriggerType::UpgradableStuff:
      if (nameBoard) nameBoard->onStuffDisplayed.Add(this, &AutoActorSpawn::NameBoard_OnStuffDisplayed);
      break;
    case TriggerType::StuffBuilder:
      if (stuffBuilder) {
        stuffBuilder->OnBuildComplete().Add(this, &AutoActorSpawn::Builder_OnBuilded);
        stuffBuilder->OnBuildImmediately().Add(this, &AutoActorSpawn::Builder_OnBuilded);
      }
      break;
    case TriggerType::None:
      break;
  }
}

void AutoActorSpawn::OnDisable() {
  StopAutoSpawn();
  StopListeningToStartPlaces();
  StopListeningToTrigger();
}

// A call with false leaves the subscription in place for a later one. Once the building is up the
// places are watched even with isWork off, because StartPlace_OnSlotAvailable tests the flag
// itself when a slot comes free.
void AutoActorSpawn::NameBoard_OnStuffDisplayed(bool isBuilded) {
  if (!isBuilded) return;
  OnBuilded.Invoke(true);
  ListenToStartPlaces();
  StopListeningToTrigger();
  if (isWork) StartAutoSpawn(firstSpawnRandomDelay, kEndless);
}

void AutoActorSpawn::Builder_OnBuilded(::Core::IBuildedCallbackOwner*) {
  // Raised before the isWork test, so listeners hear of the building even when spawning is off.
  OnBuilded.Invoke(true);
  if (!isWork) return;
  StopListeningToTrigger();
  StartAutoSpawn(firstSpawnRandomDelay, kEndless);
  ListenToStartPlaces();
}

void AutoActorSpawn::StartPlace_OnSlotAvailable(InteractablePlace*) {
  // Every freed slot starts a new wait.
  if (isWork) StartAutoSpawn(spawnRandomDelay, kEndless);
}

void AutoActorSpawn::ListenToStartPlaces() {
  // Without this flag a second call would subscribe twice, and one freed slot would then run the
  // handler twice.
  if (listensToPlaces) return;
  listensToPlaces = true;
  for (auto& place : startPlaces) {
    if (place) place->OnSlotAvailable.Add(this, &AutoActorSpawn::StartPlace_OnSlotAvailable);
  }
}

void AutoActorSpawn::StopListeningToStartPlaces() {
  if (!listensToPlaces) return;
  listensToPlaces = false;
  for (auto& place : startPlaces) {
    if (place) place->OnSlotAvailable.Remove(this, &AutoActorSpawn::StartPlace_OnSlotAvailable);
  }
}

// Goes by what is assigned and not by triggerType, so it may remove handlers that Awake did not
// add.
void AutoActorSpawn::StopListeningToTrigger() {
  if (nameBoard) nameBoard->onStuffDisplayed.Remove(this, &AutoActorSpawn::NameBoard_OnStuffDisplayed);
  if (stuffBuilder) {
    stuffBuilder->OnBuildComplete().Remove(this, &AutoActorSpawn::Builder_OnBuilded);
    stuffBuilder->OnBuildImmediately().Remove(this, &AutoActorSpawn::Builder_OnBuilded);
  }
}

void AutoActorSpawn::EnableAutoSpawn() {
  if (isExternalControll) return;
  isWork = true;
  StartAutoSpawn(spawnRandomDelay, kEndless);
}

void AutoActorSpawn::DisableAutoSpawn() {
  if (isExternalControll) return;
  isWork = false;
  StopAutoSpawn();
}

void AutoActorSpawn::Spawn(int spawnCount) { StartAutoSpawn(Engine::Vector2(0.4f, 0.5f), spawnCount); }

void AutoActorSpawn::StartAutoSpawn(Engine::Vector2 randomInterval, int spawnCount) {
  StopAutoSpawn();
  // A cancelled loop may still be in its wait, so a new loop needs its own token; clearing a
  // shared flag would bring the old loop back to life.
  auto token = std::make_shared<CancellationToken>();
  runningTokens.push_back(token);
  spawnActorsRoutine =
      ::Core::Infrastructure::CoroutineRunner::StartRoutine(SpawnActors(randomInterval, spawnCount, std::move(token)));
}

void AutoActorSpawn::StopAutoSpawn() {
  // The tokens stay in the list because a routine erases its own when it ends; cancelling one
  // twice changes nothing.
  for (auto& token : runningTokens) token->Cancel();
}

Engine::Routine AutoActorSpawn::SpawnActors(Engine::Vector2 interval, int count,
                                            std::shared_ptr<CancellationToken> token) {
  // The routine runs on the shared host and may outlive this component.
  Engine::Ptr<AutoActorSpawn> self(this);
  int spawned = 0;
  // The token is tested before the wait and not after it. With a count of 3 and room throughout,
  // there are three waits and three spawns.
  while (spawned < count && !token->IsCancelled) {
    co_await Engine::WaitForSeconds{Engine::Random::Range(interval.x, interval.y)};
    // No member may be touched between the wait and this check. The token list went with the
    // component, so there is nothing to erase.
    if (!self) co_return;
    // The loop ends here instead of polling; with the places watched and isWork on,
    // StartPlace_OnSlotAvailable begins a new one.
    if (!IsCanSpawn()) break;
    Engine::Ptr<Actor> actor = actorSpawner->Spawn();
    ++spawned;
    if (!actor) break;
    OnActorSpawned.Invoke(actor.get());
    // Gathered after OnActorSpawned, since its listeners may have changed which slots are free.
    const auto places = GetAllPossibleActorSlots();
    // It never had a slot: straight back to the pool, without despawn events.
    if (!SendToStartPlace(actor.get(), places)) Engine::Pool::Despawn(actor->gameObject());
  }
  // Erases this loop's token alone; a loop started in the meantime keeps its own.
  std::erase(runningTokens, token);
}

bool AutoActorSpawn::SendToStartPlace(Actor* actor, const std::vector<Engine::Ptr<InteractablePlace>>& places) {
  if (places.empty() || !actor) return false;
  InteractablePlace* place = places[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(places.size())))].get();
  ActorSlot* target = nullptr;
  if (auto* holder = place->ActorsHolder()) {
    // The place is random but the slot is not: the first empty one in the holder's order is taken.
    for (const auto& slot : holder->AvailableSlots()) {
      if (slot && slot->IsEmpty()) {
        target = slot.get();
        break;
      }
    }
  }
  if (auto* tasks = actor->TaskManager()) tasks->SetDestinationTask(target, false, nullptr);
  OnActorHasTask.Invoke(actor, place);
  return true;
}

bool AutoActorSpawn::IsPlaceAvailable(InteractablePlace* place) const {
  if (!place || !place->ActorsHolder() || place->ActorsHolder()->AvailableSlotsCount() < 1) return false;
  if (!place->IsActiveAndEnabled()) return false;
  // A place without an IReservable component cannot be reserved, so the checks above settle it.
  if (auto reservable = place->GetComponent<::IReservable>()) return !reservable->IsReserved();
  return true;
}

bool AutoActorSpawn::IsCanSpawn() const {
  // Answering no without a spawner is what lets SpawnActors use actorSpawner unchecked.
  if (startPlaces.empty() || !actorSpawner) return false;
  for (const auto& place : startPlaces) {
    if (IsPlaceAvailable(place.get())) return true;
  }
  return false;
}

std::vector<Engine::Ptr<InteractablePlace>> AutoActorSpawn::GetAllPossibleActorSlots() const {
  std::vector<Engine::Ptr<InteractablePlace>> places;
  for (const auto& place : startPlaces) {
    if (!place || !place->IsActiveAndEnabled()) continue;
    Engine::Ptr<ActorSlot> slot;
    // The slot itself is dropped; the call serves to learn whether the place has one.
    if (!place->TryGetAvailableSlot(slot)) continue;
    places.push_back(place);
  }
  Extensions::Shuffle(places);
  return places;
}

bool AutoActorSpawn::TryMoveActorToStartPlace(Actor* actor) { return SendToStartPlace(actor, GetAllPossibleActorSlots()); }

void AutoActorSpawn::InvokeOnActorHasTask(::Core::Characters::ICharacter* character, InteractablePlace* place) {
  OnActorHasTask.Invoke(character, place);
}

// Asks the watched object each time instead of remembering the signal; nothing assigned counts as
// not built.
bool AutoActorSpawn::IsBuilded() const {
  switch (triggerType) {
    case TriggerType::UpgradableStuff: return nameBoard && nameBoard->IsBuilded();
    case TriggerType::StuffBuilder: return stuffBuilder && stuffBuilder->IsBuilded();
    case TriggerType::None: return false;
  }
  return false;
}

}  // namespace Core::Spawners
