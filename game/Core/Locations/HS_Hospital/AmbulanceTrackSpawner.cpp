#include "game/Core/Locations/HS_Hospital/AmbulanceTrackSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"

namespace Core::Locations::HS_Hospital {

using Core::Characters::Actors::Actor;
using Core::InteractableItems::Tools::TransferableCharacter;

// ---- Set-up ----------------------------------------------------------------------------------------

void AmbulanceTrackSpawner::OnValidate() {
  if (buildedCallbackOwner_editor && !buildedCallbackOwner_editor->GetComponent<Core::IBuildedCallbackOwner>())
    buildedCallbackOwner_editor = nullptr;
}

void AmbulanceTrackSpawner::Awake() {
  if (actorSpawner) actorSpawner->ManualAwake();
  if (interactableArea) interactableArea->HideImmediately();
  buildedCallbackOwner_ =
      buildedCallbackOwner_editor ? buildedCallbackOwner_editor->GetComponent<Core::IBuildedCallbackOwner>() : nullptr;
  if (buildedCallbackOwner_) {
    buildedCallbackOwner_->OnBuildComplete().Add(this, &AmbulanceTrackSpawner::BuildedCallbackOwner_OnBuild);
    buildedCallbackOwner_->OnBuildImmediately().Add(this, &AmbulanceTrackSpawner::BuildedCallbackOwner_OnBuild);
  }
}

void AmbulanceTrackSpawner::OnDestroy() {
  if (buildedCallbackOwner_) {
    buildedCallbackOwner_->OnBuildComplete().Remove(this, &AmbulanceTrackSpawner::BuildedCallbackOwner_OnBuild);
    buildedCallbackOwner_->OnBuildImmediately().Remove(this, &AmbulanceTrackSpawner::BuildedCallbackOwner_OnBuild);
  }
  buildedCallbackOwner_ = nullptr;
  UnsubscribeHolder();
  // The ambulance drives outside the location's objects: one still on the road when the location
  // unloads goes back to its pool rather than standing on in the next scene. Its stretcher and
  // patient belong to the entrance and go with it.
  if (following_.path) following_.path->StopCoroutine(following_.routine);
  following_ = {};
  if (currentTrack) currentTrack->Despawn();
  currentTrack = nullptr;
}

void AmbulanceTrackSpawner::BuildedCallbackOwner_OnBuild(Core::IBuildedCallbackOwner* /*owner*/) {
  ScheduleTryToSpawnCar();
}

void AmbulanceTrackSpawner::ScheduleTryToSpawnCar() {
  Engine::Ptr<AmbulanceTrackSpawner> self = this;
  // Tied to the entrance: an unloaded location calls no ambulance.
  Engine::Tweening::DOVirtual::DelayedCall(Engine::Random::Range(kMinRespawnDelay, kMaxRespawnDelay), [self] {
    if (self) self->TryToSpawnCar();
  }).SetLink(*gameObject());
}

// ---- Announcing and the doors ----------------------------------------------------------------------

void AmbulanceTrackSpawner::InvokeOnSpawned() {
  if (!charactersItemsHolder) return;
  auto patient = charactersItemsHolder->GetFirstItem();
  if (!patient) return;
  onItemSpawned_.Invoke(this, patient->Type());
}

void AmbulanceTrackSpawner::OpenDoor() {
  if (currentTrack) currentTrack->OpenDoor();
}

void AmbulanceTrackSpawner::CloseDoor() {
  if (currentTrack) currentTrack->CloseDoor();
}

void AmbulanceTrackSpawner::ParkingOut() {
  if (currentTrack) currentTrack->ParkingOut();
}

void AmbulanceTrackSpawner::TrackOut() {
  if (currentTrack) currentTrack->TruckOut();
}

// ---- One cycle -------------------------------------------------------------------------------------

Engine::Template AmbulanceTrackSpawner::ChooseTrackPrefab() const {
  if (trackPrefabSettings.empty()) return {};
  const std::string id = trackPrefabGenerator ? trackPrefabGenerator->GetGeneratedValue() : std::string();
  for (const auto& part : trackPrefabSettings) {
    if (part.partID == id) return part.trackPrefab;
  }
  Engine::Log::Error("Ambulance entrance " + gameObject()->name() + " has no ambulance for part id \"" + id +
                         "\"; the first one comes instead.",
                     this);
  return trackPrefabSettings.front().trackPrefab;
}

void AmbulanceTrackSpawner::TryToSpawnCar() {
  if (!isActiveAndEnabled() || currentTrack) return;
  const Engine::Template prefab = ChooseTrackPrefab();
  auto track = prefab ? Engine::Pool::Spawn<ParcelTrack>(prefab, transform()->position(), transform()->rotation())
                      : Engine::Ptr<ParcelTrack>();
  if (!track) {
    Engine::Log::Error("Ambulance entrance " + gameObject()->name() + " has no ambulance template to send.", this);
    return;
  }
  currentTrack = track;
  if (charactersItemsHolder) charactersItemsHolder->SetIsWork(false);
  SpawnStretcher();
  Follow(roadPath.get(), track->transform(), &AmbulanceTrackSpawner::Track_OnArrived);
}

void AmbulanceTrackSpawner::SpawnStretcher() {
  ItemHolderBase* cargo = currentTrack->ItemHolder();
  Core::InteractableItems::ItemSlot* slot = cargo ? cargo->GetFirstEmptySlot() : nullptr;
  if (!slot) {
    Engine::Log::Error("The ambulance " + currentTrack->gameObject()->name() + " has no empty cargo slot for the stretcher.",
                       this);
  }
  Engine::Transform* at = slot ? slot->transform() : currentTrack->transform();
  auto stretcher = stretcherPrefab ? Engine::Pool::Spawn<HS_StretcherEmergancy>(stretcherPrefab, at->position(), at->rotation(), at)
                                   : Engine::Ptr<HS_StretcherEmergancy>();
  if (!stretcher) {
    Engine::Log::Error("Ambulance entrance " + gameObject()->name() + " has no stretcher template.", this);
    return;
  }
  // Driven by its own paths from now on, not by the ambulance.
  stretcher->transform()->SetParent(transform(), true);
  currentStretcher = stretcher;
  if (stretcher->ProgressBar()) stretcher->ProgressBar()->HideImmediately();
  SpawnPatient(*stretcher);
}

void AmbulanceTrackSpawner::SpawnPatient(HS_StretcherEmergancy& stretcher) {
  Engine::Transform* point = stretcher.PatientPoint() ? stretcher.PatientPoint() : stretcher.transform();
  Engine::Ptr<Actor> patient = actorSpawner ? actorSpawner->Spawn(point) : Engine::Ptr<Actor>();
  if (!patient) return;
  patient->transform()->SetParent(point, false);
  patient->transform()->SetLocalPosition(Engine::Vector3(0.0f));
  patient->transform()->SetLocalRotation(Engine::Quat::identity);
  patient->transform()->SetLocalScale(Engine::Vector3(1.0f));
  patient->Init();
  auto carried = patient->GetComponent<TransferableCharacter>();
  if (!carried) {
    Engine::Log::Error("The patient " + patient->gameObject()->name() + " cannot be carried: it has no TransferableCharacter.",
                       this);
  } else {
    carried->SetType(generatedItem);
    if (charactersItemsHolder) charactersItemsHolder->AddItem(carried.get(), true);
  }
  if (patient->Mover()) patient->Mover()->DisableNavMeshAgent();
  if (patient->AnimatorController()) patient->AnimatorController()->PlayLayingAnimation();
}

void AmbulanceTrackSpawner::Follow(Path* path, Engine::Transform* moved, void (AmbulanceTrackSpawner::*next)()) {
  if (!path || !moved) {
    (this->*next)();
    return;
  }
  Engine::Ptr<AmbulanceTrackSpawner> self = this;
  following_.path = path;
  following_.routine = path->DoPath(moved, nullptr, [self, next] {
    if (!self) return;
    self->following_ = {};
    (self.get()->*next)();
  });
}

void AmbulanceTrackSpawner::Track_OnArrived() {
  OpenDoor();
  ParkingOut();
  Follow(stretcherPath.get(), currentStretcher ? currentStretcher->transform() : nullptr,
         &AmbulanceTrackSpawner::Stretcher_OnRolledOut);
}

void AmbulanceTrackSpawner::Stretcher_OnRolledOut() {
  UnsubscribeHolder();
  subscribedHolder_ = charactersItemsHolder;
  if (subscribedHolder_) {
    subscribedHolder_->OnItemRemoved.Add(this, &AmbulanceTrackSpawner::CharactersItemsHolder_OnItemRemoved);
    subscribedHolder_->SetIsWork(true);
  }
  if (currentStretcher && currentStretcher->ProgressBar()) currentStretcher->ProgressBar()->Show();
}

void AmbulanceTrackSpawner::CharactersItemsHolder_OnItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  UnsubscribeHolder();
  if (currentStretcher && currentStretcher->ProgressBar()) currentStretcher->ProgressBar()->Hide(true);
  if (interactableArea) interactableArea->Hide();
  Follow(revertStretcherPath.get(), currentStretcher ? currentStretcher->transform() : nullptr,
         &AmbulanceTrackSpawner::Stretcher_OnRolledIn);
}

void AmbulanceTrackSpawner::Stretcher_OnRolledIn() {
  CloseDoor();
  TrackOut();
  Follow(revertRoadPath.get(), currentTrack ? currentTrack->transform() : nullptr, &AmbulanceTrackSpawner::Track_OnGone);
}

void AmbulanceTrackSpawner::Track_OnGone() {
  if (currentTrack) currentTrack->Despawn();
  if (currentStretcher) Engine::Pool::Despawn(currentStretcher.get());
  currentTrack = nullptr;
  currentStretcher = nullptr;
  ScheduleTryToSpawnCar();
}

void AmbulanceTrackSpawner::UnsubscribeHolder() {
  if (subscribedHolder_) subscribedHolder_->OnItemRemoved.Remove(this, &AmbulanceTrackSpawner::CharactersItemsHolder_OnItemRemoved);
  subscribedHolder_ = nullptr;
}

}  // namespace Core::Locations::HS_Hospital
