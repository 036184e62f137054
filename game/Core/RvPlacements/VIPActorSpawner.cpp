/*
 * Drives a VIP visit from timer to cooldown. TrySpawn finds a place with a free slot, or listens
 * for one to report, then reserves it and spawns the visitor with its offer button and life timer.
 * An accepted offer sends the visitor to the reserved place, and its despawn starts the cooldown;
 * an unanswered one ends in RemoveActor, which frees the place and starts the cooldown itself.
 * currentReservablePlace and actorWrapper carry the visit between these steps, so the place must
 * be set before ReservePlace is called.
 */
#include "game/Core/RvPlacements/VIPActorSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/VIP/VIPActorData.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/RvPlacements/VIPOffer.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::RvPlacements {

using Runner = ::Core::Infrastructure::CoroutineRunner;
using ::Core::UI::Providers::VIPActorOfferUIProvider;

void VIPActorSpawner::SubscribeOnSpawnAttempt(const Engine::Object* owner, AttemptHandler handler) {
  OnSpawnAttempt.Add(std::move(handler), owner);
}

void VIPActorSpawner::UnsubscribeOnSpawnAttempt(const Engine::Object* owner) { OnSpawnAttempt.RemoveAll(owner); }

void VIPActorSpawner::Init() {
  using ::Infrastructure::Services::CameraController;
  using ::Infrastructure::Services::Service;
  progressManager = ::Core::Locations::ProgressManager::Current();
  cameraController = Service::Has<CameraController>() ? Service::Get<CameraController>() : nullptr;
  StartSpawnRoutine(startAfterTime);
}

// Replaces a pending attempt, so one timer at most is counting towards the next visitor.
void VIPActorSpawner::StartSpawnRoutine(float delay) {
  if (spawnRoutine.valid()) Runner::StopRoutine(spawnRoutine);
  spawnRoutine = Runner::StartRoutine(SpawnRoutine(Engine::Ptr<VIPActorSpawner>(this), delay));
}

Engine::Routine VIPActorSpawner::SpawnRoutine(Engine::Ptr<VIPActorSpawner> self, float delay) {
  co_await Engine::WaitForSeconds{delay};
  if (self) self->TrySpawn();
}

// Built anew at each call, so places that have become active since the last attempt are included.
std::vector<Engine::Ptr<::IReservable>> VIPActorSpawner::activeReservablePlaces() const {
  std::vector<Engine::Ptr<::IReservable>> active;
  for (const auto& place : reservablePlaces)
    if (place && place->IsActive()) active.push_back(place);
  return active;
}

bool VIPActorSpawner::IsEnoughActivePlaces() const {
  return static_cast<int>(activeReservablePlaces().size()) >= minActiveObjectivesCount;
}

// Ends in one of three ways: too few active places, and it tries again after kRetryDelay; a free
// slot, and the visit starts; or no free slot, and it waits for a report instead of a timer. With
// a minimum of 3, two active places mean another try in 10 seconds.
void VIPActorSpawner::TrySpawn() {
  if (!IsEnoughActivePlaces()) {
    StartSpawnRoutine(kRetryDelay);
    return;
  }
  Engine::Ptr<::IReservable> place;
  if (TryTakeFreePlace(place)) {
    currentReservablePlace = place;
    ReservePlace();
    return;
  }
  // A place switched out of VIP choice may still take the visitor through its report.
  StopWaitingForSlot();
  for (const auto& active : activeReservablePlaces()) {
    InteractablePlace* reserved = active->ReservedPlace();
    // Two entries may hand back the same place; it is listened to once, so one free slot gives one
    // report.
    if (!reserved || std::find(slotReportPlaces_.begin(), slotReportPlaces_.end(), reserved) != slotReportPlaces_.end()) continue;
    reserved->OnSlotAvailable.Add(this, &VIPActorSpawner::ReservablePlaces_OnSlotAvailable);
    slotReportPlaces_.emplace_back(reserved);
  }
}

bool VIPActorSpawner::TryTakeFreePlace(Engine::Ptr<::IReservable>& place) {
  std::vector<Engine::Ptr<::IReservable>> candidates;
  for (const auto& active : activeReservablePlaces())
    if (!active->DisableVipReserve()) candidates.push_back(active);
  // Shuffled so that the first candidate with a free slot is a random one and not the earliest in
  // the list.
  Engine::Random::Shuffle(candidates);
  for (const auto& candidate : candidates) {
    InteractablePlace* reserved = candidate->ReservedPlace();
    Engine::Ptr<::Core::Interactions::ActorSlot> slot;
    // The slot only proves that the place has room. It is not kept; WalkToFreeSlot asks again when
    // the visitor sets out.
    if (reserved && reserved->TryGetAvailableSlot(slot)) {
      place = candidate;
      return true;
    }
  }
  return false;
}

void VIPActorSpawner::ReservePlace() {
  if (!currentReservablePlace) return;
  // Reserved before the visitor appears; Spawn gives the place back when it has no one to send.
  currentReservablePlace->SetReserved();
  Spawn();
}

void VIPActorSpawner::StopWaitingForSlot() {
  for (const auto& place : slotReportPlaces_)
    if (place) place->OnSlotAvailable.Remove(this, &VIPActorSpawner::ReservablePlaces_OnSlotAvailable);
  slotReportPlaces_.clear();
}

void VIPActorSpawner::ReservablePlaces_OnSlotAvailable(InteractablePlace* place) {
  // Only while waiting with no visitor out: a late report must not take a second place.
  if (isSpawned || !IsWaitingForSlot()) return;
  // Emptying the list first makes IsWaitingForSlot false, so another report during the spawn is
  // turned away above.
  StopWaitingForSlot();
  Engine::Ptr<::IReservable> reporting;
  // The report names the interactable place, while the reservation belongs to the list entry, so
  // the entry is looked up. The first match wins.
  for (const auto& listed : reservablePlaces)
    if (listed && listed->ReservedPlace() == place) {
      reporting = listed;
      break;
    }
  if (!reporting) return;
  currentReservablePlace = reporting;
  ReservePlace();
}

Engine::Ptr<VIPActorSpawner::VIPActorData> VIPActorSpawner::GetRandomActorData() const {
  // No data leads Spawn to its error branch, which releases the place.
  if (actorsData.empty()) return {};
  return actorsData[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(actorsData.size())))];
}

float VIPActorSpawner::GetCurrentMoneyAmountFromAreaCost() const {
  return VIPOffer::AreaCostMoney(progressManager, moneyValueMultiplier);
}

VIPActorSpawner::Actor* VIPActorSpawner::CurrentActor() const { return actorWrapper ? actorWrapper->Actor() : nullptr; }

void VIPActorSpawner::Spawn() {
  if (isSpawned) return;
  currentActorData = GetRandomActorData();
  Engine::Vector3 at = actorSpawnPoint ? actorSpawnPoint->position() : Engine::Vector3(0.0f);
  Engine::Quaternion rotation = actorSpawnPoint ? actorSpawnPoint->rotation() : Engine::Quaternion();
  actorWrapper = currentActorData ? Engine::Pool::Spawn<VIPActorWrapper>(currentActorData->vipActorPrefab, at, rotation) : nullptr;
  // An actor can exist only if currentActorData was set, since the wrapper is spawned from its
  // prefab. The sprite is therefore read further down without another check.
  Actor* actor = CurrentActor();
  if (!actor) {
    // Nothing to send: the place is given back rather than kept for no one.
    Engine::Log::Error("<color=red>Something went wrong.. The VIP spawner has no VIP to send; no VIP comes.</color>", this);
    if (actorWrapper) Engine::Pool::Despawn(actorWrapper.get());
    actorWrapper = {};
    if (currentReservablePlace) currentReservablePlace->SetNotReserved();
    return;
  }
  isSpawned = true;
  // The actor is put on the navigation mesh at its spawn point before it is given somewhere to
  // walk.
  if (actor->Mover()) actor->Mover()->SetToNavMesh(at, true);
  if (actorWaitSlot && actor->TaskManager()) {
    actor->TaskManager()->SetDestinationTask(actorWaitSlot.get(), true, [self = Engine::Ptr<VIPActorSpawner>(this)] {
      if (self) self->ActorWaitSlot_OnArrived();
    });
  } else {
    Engine::Log::Error("<color=red>Something went wrong.. The VIP spawner has no wait slot; the VIP waits where it came.</color>", this);
  }
  actor->Init();
  actorWrapper->Deactivate();
  actor->OnDespawn.Add(this, &VIPActorSpawner::Actor_OnDespawn);
  lifeTween.Kill();
  // The life starts at the spawn, not at the wait slot: with 60 seconds and a 15-second walk, 45
  // are left for the player to answer. The offer is given the same lifeTime.
  lifeTween = Engine::Tweening::DOVirtual::DelayedCall(lifeTime, [self = Engine::Ptr<VIPActorSpawner>(this)] {
    if (self) self->RemoveActor();
  });
  // The offer keeps these callbacks beyond this call, so they check that the spawner still exists
  // before using it.
  Engine::Ptr<VIPActorSpawner> self(this);
  VIPActorOfferUIProvider::Init([self] { if (self) self->OnVipButtonClickCallback(); },
                                [self](bool result) { if (self) self->ActivateActor(result); }, lifeTime,
                                currentActorData->sprite);
  VIPActorOfferUIProvider::ShowButton();
  // Without a wait slot no walk will report an arrival, so the step is run here; otherwise the
  // visitor would get no money and no presentation.
  if (!actorWaitSlot) ActorWaitSlot_OnArrived();
}

void VIPActorSpawner::ActorWaitSlot_OnArrived() {
  if (!actorWrapper) return;
  // The amount is worked out on arrival, so it follows the progress made while the visitor was
  // walking.
  actorWrapper->Init(VIPOffer::TotalMoney(staticTotalIncomeValue, progressManager, moneyValueMultiplier), moneyDropDuration);
  PresentActor();
}

void VIPActorSpawner::PresentActor() {
  // The arrival and the offer button both lead here; a request is dropped while a presentation is
  // marked as going on.
  if (isPresentProceed || !actorWrapper) return;
  presentRoutine_ = StartCoroutine(FocusOnActorRoutine());
}

// Not a coroutine itself: the visitor's position is read at the call, and the routine made by
// VIPOffer::Present is handed on.
Engine::Routine VIPActorSpawner::FocusOnActorRoutine() {
  const Engine::Vector3 at = actorWrapper ? actorWrapper->transform()->position() : Engine::Vector3(0.0f);
  return VIPOffer::Present(cameraController, at, Engine::Ptr<Actor>(CurrentActor()), false, isPresentProceed);
}

void VIPActorSpawner::GetAllReservablePlaces() { reservablePlaces = VIPOffer::SceneReservablePlaces(true); }

void VIPActorSpawner::ActivateActor(bool /*result*/) {
  // A repeated answer replaces the earlier wait, so two routines do not steer the same visitor.
  if (placeRoutine_.valid()) StopCoroutine(placeRoutine_);
  placeRoutine_ = StartCoroutine(WaitAvailablePlaceState());
}

Engine::Routine VIPActorSpawner::WaitAvailablePlaceState() {
  // The offer has been answered, so the life timer must no longer send the visitor away while it
  // waits for its place.
  lifeTween.Kill();
  // Local copies keep this visit's place and visitor through the waits, even if the members move
  // on to another visit. Both are checked again after each wait.
  Engine::Ptr<::IReservable> place = currentReservablePlace;
  Engine::Ptr<VIPActorWrapper> wrapper = actorWrapper;
  if (!place || !wrapper) co_return;
  if (place->ReservedPlaceState() == ReservablePlaceState::Unavailable) wrapper->WaitingAvailablePlace();
  while (place && place->ReservedPlaceState() == ReservablePlaceState::Unavailable) co_await Engine::NextFrame{};
  if (!place || !wrapper) co_return;
  co_await WalkToFreeSlot(place->ReservedPlace(), true);
  // WalkToFreeSlot ends once the destination is set, so the visitor is activated as it sets out
  // and not when it arrives.
  if (wrapper) wrapper->Activate();
}

Engine::Routine VIPActorSpawner::WalkToFreeSlot(InteractablePlace* target, bool disableAgent) {
  // The raw pointer is wrapped because the wait can last many frames and the place may be
  // destroyed meanwhile. The actor is also fixed here, so a later visitor is not sent off by this
  // loop. A null target ends the routine at once.
  Engine::Ptr<InteractablePlace> place(target);
  Engine::Ptr<Actor> actor(CurrentActor());
  bool logged = false;
  while (place && actor) {
    // A reserved place answers false to everyone, yet hands its free slot to its visitor.
    Engine::Ptr<::Core::Interactions::ActorSlot> slot;
    place->TryGetAvailableSlot(slot);
    if (slot && actor->TaskManager()) {
      actor->TaskManager()->SetDestinationTask(slot.get(), disableAgent, nullptr);
      co_return;
    }
    // The loop asks again each frame, so the warning is written once per walk.
    if (!logged) {
      Engine::Log::Warning("The VIP waits for a free slot of " + place->gameObject()->name() + ".", this);
      logged = true;
    }
    co_await Engine::NextFrame{};
  }
}

void VIPActorSpawner::RemoveActor() {
  Actor* actor = CurrentActor();
  // Unsubscribed first, because this visitor despawns later, after its walk; its report would
  // restart the cooldown and clear isSpawned while the next visitor may already be out.
  if (actor) actor->OnDespawn.Remove(this, &VIPActorSpawner::Actor_OnDespawn);
  if (currentReservablePlace) currentReservablePlace->SetNotReserved();
  if (actorWrapper) actorWrapper->Deactivate();
  // actorWrapper is left set because WalkToFreeSlot finds the visitor through it.
  if (actor && despawnPlace) StartCoroutine(WalkToFreeSlot(despawnPlace.get(), false));
  VIPActorOfferUIProvider::HideAll();
  isSpawned = false;
  StartSpawnRoutine(spawnCooldown);
}

void VIPActorSpawner::Actor_OnDespawn(Actor* actor) {
  if (actor) actor->OnDespawn.Remove(this, &VIPActorSpawner::Actor_OnDespawn);
  // Reached by visitors that RemoveActor did not send away, so their cooldown counts from the
  // despawn and not from the answer.
  StartSpawnRoutine(spawnCooldown);
  isSpawned = false;
}

void VIPActorSpawner::OnDisable() {
  // The spawn routine runs on the shared runner and not on this component, so it is stopped
  // explicitly.
  if (spawnRoutine.valid()) Runner::StopRoutine(spawnRoutine);
  spawnRoutine = {};
  lifeTween.Kill();
  StopWaitingForSlot();
  VIPActorOfferUIProvider::HideAll();
}

}  // namespace Core::RvPlacements
