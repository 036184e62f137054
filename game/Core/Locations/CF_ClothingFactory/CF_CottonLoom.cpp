/*
 * Hands waiting cotton to the weaving places and runs the shake and sound they share. New cotton,
 * a completed shakeMesh animation or fabric taken from a place each lead to TrySelectNextLoom,
 * which asks at most one place per call. Cotton leaving the holder or an upgrade starting leads to
 * StopShake, which acts only once no active place is busy.
 */
#include "game/Core/Locations/CF_ClothingFactory/CF_CottonLoom.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Effects/LoopShakeEffect.h"
#include "game/Core/Interactable/MeshHolder.h"

namespace Core::Locations::CF_ClothingFactory {

void CF_CottonLoom::Awake() {
  if (shakeMesh) shakeEffect = shakeMesh->GetComponent<Core::Effects::LoopShakeEffect>();
  subscribedHolder_ = subjectHolder;
  if (subscribedHolder_) {
    subscribedHolder_->OnItemAvailable.Add(this, &CF_CottonLoom::SubjectHolder_OnItemAvailable);
    subscribedHolder_->OnItemRemoved.Add(this, &CF_CottonLoom::SubjectHolder_OnItemRemoved);
  }
  subscribedStuff_ = upgradableStuff;
  if (subscribedStuff_) subscribedStuff_->onUpgradeStart.Add(this, &CF_CottonLoom::UpgradableStuff_OnUpgradeStart);
  subscribedMesh_ = shakeMesh;
  if (subscribedMesh_) subscribedMesh_->OnCompleteAnimation.Add(this, &CF_CottonLoom::ShakeMesh_OnCompleteAnimation);
  subscribedPlaces_ = places;
  // A place added to the list after Awake can be picked, but fabric taken from it triggers no new
  // pick.
  for (const auto& place : subscribedPlaces_) {
    if (place) place->OnItemRemoved.Add(this, &CF_CottonLoom::Place_OnItemRemoved);
  }
}

void CF_CottonLoom::OnDestroy() {
  if (subscribedHolder_) {
    subscribedHolder_->OnItemAvailable.Remove(this, &CF_CottonLoom::SubjectHolder_OnItemAvailable);
    subscribedHolder_->OnItemRemoved.Remove(this, &CF_CottonLoom::SubjectHolder_OnItemRemoved);
  }
  if (subscribedStuff_) subscribedStuff_->onUpgradeStart.Remove(this, &CF_CottonLoom::UpgradableStuff_OnUpgradeStart);
  if (subscribedMesh_) subscribedMesh_->OnCompleteAnimation.Remove(this, &CF_CottonLoom::ShakeMesh_OnCompleteAnimation);
  for (const auto& place : subscribedPlaces_) {
    if (place) place->OnItemRemoved.Remove(this, &CF_CottonLoom::Place_OnItemRemoved);
  }
  subscribedHolder_ = nullptr;
  subscribedStuff_ = nullptr;
  subscribedMesh_ = nullptr;
  // The sound loop plays under the loom and goes with it.
  subscribedPlaces_.clear();
}

bool CF_CottonLoom::SelectNextLoom() {
  // With the first place busy, the second full and the third idle and active, the third is asked.
  auto it = std::find_if(places.begin(), places.end(), [](const Engine::Ptr<CF_CottonLoom_ProducePlace>& place) {
    return place && !place->IsBusy() && !place->IsFull() && place->IsActive();
  });
  if (it == places.end() || !subjectHolder || subjectHolder->IsEmpty()) return false;
  (*it)->TryToMoveItemsToMachine();
  return true;
}

void CF_CottonLoom::TrySelectNextLoom() {
  Engine::Ptr<CF_CottonLoom> self = this;
  // The self test covers a loom destroyed while the place was starting.
  if (SelectNextLoom() && self) StartShake();
}

void CF_CottonLoom::StartShake() {
  if (shakeEffect && shakeEffect->IsPlaying()) return;
  // Without a shakeEffect the guard above never returns, so this test alone keeps a second sound
  // from starting over the first.
  if (!processLoop) processLoop = ::Audio::AudioExtensions::Play(processSFX, transform());
  if (shakeEffect) shakeEffect->Play();
}

void CF_CottonLoom::StopShake() {
  // A place clears isBusy before it removes its cotton, so a removal event raised by that step no
  // longer counts it as weaving.
  const bool weaving = std::any_of(places.begin(), places.end(), [](const Engine::Ptr<CF_CottonLoom_ProducePlace>& place) {
    return place && place->IsBusy() && place->IsActive();
  });
  if (weaving) return;
  ::Audio::AudioExtensions::Stop(processLoop);
  if (shakeEffect) shakeEffect->Stop();
}

void CF_CottonLoom::SubjectHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* /*item*/) { TrySelectNextLoom(); }

void CF_CottonLoom::SubjectHolder_OnItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) { StopShake(); }

// An upgrade does not cut a running weaving short: while a place is busy, shake and sound go on.
void CF_CottonLoom::UpgradableStuff_OnUpgradeStart() { StopShake(); }

void CF_CottonLoom::ShakeMesh_OnCompleteAnimation() { TrySelectNextLoom(); }

void CF_CottonLoom::Place_OnItemRemoved() { TrySelectNextLoom(); }

}  // namespace Core::Locations::CF_ClothingFactory
