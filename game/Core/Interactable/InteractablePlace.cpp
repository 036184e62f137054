#include "game/Core/Interactable/InteractablePlace.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Stats/IIncomeMultiplierStatValue.h"
#include "game/Core/Characters/Stats/IInteractionSpeedStatValue.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Extensions/Extensions.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Interactable {

// Out of line: its members' destructors are compiled once, not in every user.
InteractablePlace::~InteractablePlace() = default;

using Core::Infrastructure::CoroutineRunner;
using Core::Interactions::ActorHolder;
using Core::Interactions::InteractableArea;

bool InteractablePlace::IsPerformed() const { return static_cast<bool>(currentActor); }

void InteractablePlace::OnValidate() {
  if (!interactableArea) interactableArea = GetComponentInChildren<InteractableArea>();
  if (!actorsHolder) actorsHolder = GetComponentInChildren<ActorHolder>();
  if (!incomeProvider) incomeProvider = GetComponentInChildren<Core::Income::IncomeHolder>();
  for (auto& group : priorityNextPlaces) {
    group.SetGetGeneratorCallback([this] { return priorityGenerator.get(); });
  }
}

void InteractablePlace::OnEnable() { Subscribe(); }

void InteractablePlace::OnDisable() {
  Unsubscribe();
  CoroutineRunner::StopRoutine(interactionRoutine, this);
  // Left set, the flag would keep the place from ever serving again once enabled.
  interactionProceed = false;
}

bool InteractablePlace::IsWorkerInArea() const { return interactableArea && interactableArea->IsCharactersInside(); }

bool InteractablePlace::IsActiveAndEnabled() const {
  return actorsHolder ? actorsHolder->isActiveAndEnabled() : isActiveAndEnabled();
}

void InteractablePlace::Subscribe() {
  if (InteractableArea* area = interactableArea.get()) {
    area->OnEnterArea.Add(this, &InteractablePlace::InteractableArea_OnEnterArea);
    area->OnExitArea.Add(this, &InteractablePlace::InteractableArea_OnExitArea);
    // Workers who stayed while the place was off are reported again by the re-armed trigger, so a
    // service cut off by disabling comes back through the area's own enter event. An area on this
    // object or above it is left alone: switching it would switch the place too.
    if (area->IsCharactersInside() && !transform()->IsChildOf(area->transform())) area->InteractWithTriggeredCharacters();
  }
  if (ActorHolder* holder = actorsHolder.get()) {
    holder->OnFirstActorEnter.Add(this, &InteractablePlace::ActorsHolder_OnFirstActorEnter);
    holder->OnFirstActorLeft.Add(this, &InteractablePlace::ActorsHolder_OnFirstActorLeft);
  }
  SubscribeNextPlaces();
}

void InteractablePlace::Unsubscribe() {
  if (InteractableArea* area = interactableArea.get()) {
    area->OnEnterArea.Remove(this, &InteractablePlace::InteractableArea_OnEnterArea);
    area->OnExitArea.Remove(this, &InteractablePlace::InteractableArea_OnExitArea);
  }
  if (ActorHolder* holder = actorsHolder.get()) {
    holder->OnFirstActorEnter.Remove(this, &InteractablePlace::ActorsHolder_OnFirstActorEnter);
    holder->OnFirstActorLeft.Remove(this, &InteractablePlace::ActorsHolder_OnFirstActorLeft);
  }
  UnsubscribeNextPlaces();
}

std::vector<Engine::Ptr<InteractablePlace>> InteractablePlace::AllNextPlaces() const {
  if (IsLegacySelector()) return nextPlaces;
  std::vector<Engine::Ptr<InteractablePlace>> out;
  for (const auto& group : priorityNextPlaces) out.insert(out.end(), group.Places.begin(), group.Places.end());
  return out;
}

void InteractablePlace::SubscribeNextPlaces() {
  subscribedNextPlaces = AllNextPlaces();
  for (auto& place : subscribedNextPlaces) {
    if (place) place->OnSlotAvailable.Add(this, &InteractablePlace::NextPlace_OnSlotAvailable);
  }
}

void InteractablePlace::UnsubscribeNextPlaces() {
  for (auto& place : subscribedNextPlaces) {
    if (place) place->OnSlotAvailable.Remove(this, &InteractablePlace::NextPlace_OnSlotAvailable);
  }
  subscribedNextPlaces.clear();
}

void InteractablePlace::InteractableArea_OnEnterArea(Character* character) {
  if (!interactionProceed) currentInteractionCharacter = character;
  StartInteraction();
}

void InteractablePlace::InteractableArea_OnExitArea(Character* character) {
  if (interactionProceed && currentInteractionCharacter.get() == character) currentInteractionCharacter.reset();
  StopInteraction();
}

void InteractablePlace::ActorsHolder_OnFirstActorEnter(Actor* actor) {
  currentActor = actor;
  servedActorWaiting = false;
  OnActorEnter.Invoke(actor);
  if (IsWorkerInArea()) StartInteraction();
  if (progressBar) progressBar->Show();
}

void InteractablePlace::ActorsHolder_OnFirstActorLeft(Actor* actor) {
  Engine::Vector3 position = actor ? actor->transform()->position() : transform()->position();
  position.y = 1.0f;
  AddIncome(incomeValue, position);
  currentActor.reset();
  servedActorWaiting = false;
  InvokeOnSlotAvailable();
}

void InteractablePlace::NextPlace_OnSlotAvailable(InteractablePlace* /*place*/) {
  // A customer already served needs no worker to walk on.
  if (servedActorWaiting) {
    SendServedActor();
    return;
  }
  if (IsWorkerInArea()) StartInteraction();
}

bool InteractablePlace::IsInteractionAvailable() {
  if (!currentActor) return false;
  Engine::Ptr<ActorSlot> slot;
  if (!GetAvailableSlotInNextPlace(slot)) return false;
  return !interactionProceed;
}

void InteractablePlace::StartInteraction() {
  if (servedActorWaiting) {
    SendServedActor();
    return;
  }
  if (!IsInteractionAvailable()) return;
  interactionProceed = true;
  Engine::RoutineHandle handle = CoroutineRunner::StartRoutine(InteractionRoutine(), this);
  // A service that completed within its first step may already have started the next one.
  if (handle.IsRunning()) {
    interactionRoutine = handle;
    if (progressBar) progressBar->StartBounce();
  }
}

void InteractablePlace::StopInteraction() {
  if (IsWorkerInArea()) return;
  interactionProceed = false;
  CoroutineRunner::StopRoutine(interactionRoutine, this);
  if (progressBar) progressBar->StopBounce();
}

float InteractablePlace::SpeedMultiplier() const {
  Character* character = currentInteractionCharacter.get();
  if (!character) return 1.0f;
  if (speedOwnerLife != currentInteractionCharacter.lifetimeRef()) {
    speedOwnerLife = currentInteractionCharacter.lifetimeRef();
    speedOwner = dynamic_cast<Core::Characters::IStatsOwner*>(character);
  }
  Core::Characters::IStatsOwner* owner = speedOwner;
  Core::Characters::IInteractionSpeedStatValue* stat = nullptr;
  if (owner && owner->TryGetStats(stat)) return stat->InteractionSpeedMultiplier();
  return 1.0f;
}

Engine::Routine InteractablePlace::InteractionRoutine() {
  while (true) {
    if (interactionLeft >= interactionTime) {
      interactionLeft = 0.0f;
      CompleteInteraction();
      co_return;
    }
    interactionLeft += interactionAddValue * SpeedMultiplier();
    if (progressBar && interactionTime > 0.0f) progressBar->Fill(interactionTick, interactionLeft / interactionTime);
    co_await Engine::WaitForSeconds{interactionTick};
  }
}

void InteractablePlace::CompleteInteraction() {
  if (IsWorkerInArea()) SetLastInteractableObject(interactableArea->CharactersInside().front().get());
  interactionProceed = false;
  if (!isSendToNextPlace) return;
  // A customer gone from the front without leaving its slot has nobody to send; the next one
  // starts from nothing.
  if (!currentActor || !currentActor->TaskManager()) return;
  servedActorWaiting = true;
  if (SendServedActor()) return;
  // The room seen at the start was taken meanwhile: the served customer keeps the front slot
  // until a next place announces room, rather than skipping the venue through the exit.
  if (progressBar) {
    progressBar->StopBounce();
    progressBar->Hide(true);
  }
}

bool InteractablePlace::SendServedActor() {
  Actor* actor = currentActor.get();
  if (!actor || !actor->TaskManager()) return false;
  Engine::Ptr<ActorSlot> slot;
  if (!GetAvailableSlotInNextPlace(slot)) return false;
  servedActorWaiting = false;
  if (ActorHolder* holder = actorsHolder.get()) holder->FetchLineAhead();
  actor->TaskManager()->SetDestinationTask(slot.get(), false, nullptr);
  if (actorsHolder) actorsHolder->MoveQueue();
  if (progressBar) {
    progressBar->StopBounce();
    progressBar->Hide(true);
  }
  return true;
}

void InteractablePlace::LeaveActor() {
  if (!isSendToNextPlace || !currentActor) return;
  Engine::Ptr<ActorSlot> slot;
  if (!GetAvailableSlotInNextPlace(slot)) {
    if (!despawnPlace) {
      Engine::Log::Error("Something went wrong.. Actor can't leave. All next places are not available in " +
                             gameObject()->name() + ".",
                         gameObject());
      return;
    }
    despawnPlace->TryGetAvailableSlot(slot);
  }
  // With the despawn place full too the customer stays rather than walking to no slot.
  if (!slot || !currentActor->TaskManager()) return;
  currentActor->TaskManager()->SetDestinationTask(slot.get(), false, nullptr);
}

bool InteractablePlace::SendCurrentActorOnOrWait(bool& waiting) {
  Actor* actor = currentActor.get();
  if (!actor) return false;
  Engine::Ptr<ActorSlot> slot;
  // The despawn place is no way out here: the customer waits for room rather than skip the venue.
  GetAvailableSlotInNextPlace(slot);
  if (!slot || !actor->TaskManager()) {
    // Never sent to no slot: the customer keeps the front slot until a next place has room.
    if (!waiting) {
      Engine::Log::Error("Something went wrong.. Actor can't leave. All next places are not available in " +
                             gameObject()->name() + ".",
                         gameObject());
    }
    waiting = true;
    return false;
  }
  waiting = false;
  if (actor->Mover()) actor->Mover()->EnableNavMeshAgent();
  actor->TaskManager()->SetDestinationTask(slot.get(), false, nullptr);
  // The front is free now: the line behind it moves up, or its customers would wait for good.
  if (actorsHolder) actorsHolder->MoveQueue();
  return true;
}

void InteractablePlace::LeaveActor(ActorSlot* slot) {
  if (!isSendToNextPlace || !currentActor) return;
  if (!slot) {
    Engine::Log::Error("Actor can't leave. Next place is NullReference", gameObject());
    return;
  }
  if (currentActor->TaskManager()) currentActor->TaskManager()->SetDestinationTask(slot, false, nullptr);
}

void InteractablePlace::SetLastInteractableObject(Character* character) { lastInteractedObject = character; }

void InteractablePlace::AddIncome(uint64_t amount, const Engine::Vector3& position) {
  if (Core::Income::IncomeHolder* pile = incomeProvider.get()) {
    float multiplier = 1.0f;
    auto* owner = dynamic_cast<Core::Characters::IStatsOwner*>(lastInteractedObject.get());
    Core::Characters::IIncomeMultiplierStatValue* stat = nullptr;
    if (owner && owner->TryGetStats(stat)) multiplier = stat->IncomeMultiplier();
    const float paid = static_cast<float>(amount) * multiplier;
    // A negative, NaN or out-of-range product has no unsigned value: it pays nothing or the most.
    uint64_t value = 0;
    if (paid >= 18446744073709551616.0f) value = UINT64_MAX;
    else if (paid > 0.0f) value = static_cast<uint64_t>(paid);
    pile->AddIncome(value, position, -1);
  }
  SetLastInteractableObject(nullptr);
}

bool InteractablePlace::TryGetSlotFromShuffled(const std::vector<Engine::Ptr<InteractablePlace>>& places,
                                               Engine::Ptr<ActorSlot>& slot) {
  slot.reset();
  const size_t count = places.size();
  if (count == 0) return false;
  if (count == 1) return places[0] && places[0]->TryGetAvailableSlot(slot);
  // The order is the one a shuffle of a copy would leave, drawn over indices (on the stack for the
  // usual few places) from the checks stream, so asking never shifts the game's rolls.
  constexpr size_t kInline = 16;
  std::array<uint32_t, kInline> inlineOrder;
  std::vector<uint32_t> heapOrder;
  uint32_t* order = inlineOrder.data();
  if (count > kInline) {
    heapOrder.resize(count);
    order = heapOrder.data();
  }
  for (size_t i = 0; i < count; ++i) order[i] = static_cast<uint32_t>(i);
  Engine::RandomGenerator generator = Engine::Random::NewCheckGenerator();
  Extensions::ShuffleWith(order, count, generator);
  for (size_t i = 0; i < count; ++i) {
    // A place that answers may change the list it came from; read it afresh.
    if (order[i] >= places.size()) continue;
    InteractablePlace* place = places[order[i]].get();
    if (place && place->TryGetAvailableSlot(slot)) return true;
  }
  slot.reset();
  return false;
}

bool InteractablePlace::GetAvailableSlotInNextPlace(Engine::Ptr<ActorSlot>& slot) {
  slot.reset();
  if (IsLegacySelector()) return TryGetSlotFromShuffled(nextPlaces, slot);
  if (!priorityGenerator) return false;
  auto entries = priorityGenerator->GetGeneratedValues();
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  for (const auto& [id, weight] : entries) {
    auto group = std::find_if(priorityNextPlaces.begin(), priorityNextPlaces.end(),
                              [&](const InteractablePlacePriorityGroup& g) { return g.GroupId == id; });
    if (group == priorityNextPlaces.end()) continue;
    if (TryGetSlotFromShuffled(group->Places, slot)) return true;
  }
  return false;
}

bool InteractablePlace::IsHasAvailableSlotInNextPlace() {
  Engine::Ptr<ActorSlot> slot;
  auto anyHasRoom = [&slot](const std::vector<Engine::Ptr<InteractablePlace>>& places) {
    for (size_t i = 0; i < places.size(); ++i) {
      InteractablePlace* place = places[i].get();
      if (place && place->TryGetAvailableSlot(slot)) return true;
    }
    return false;
  };
  if (IsLegacySelector()) return anyHasRoom(nextPlaces);
  for (size_t g = 0; g < priorityNextPlaces.size(); ++g) {
    if (anyHasRoom(priorityNextPlaces[g].Places)) return true;
  }
  return false;
}

bool InteractablePlace::TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot) {
  slot.reset();
  if (!actorsHolder || !actorsHolder->isActiveAndEnabled()) return false;
  return actorsHolder->TryGetEmptySlot(slot);
}

void InteractablePlace::InvokeOnSlotAvailable() {
  if (actorsHolder && actorsHolder->HasEmptySlot()) OnSlotAvailable.Invoke(this);
}

}  // namespace Core::Interactable
