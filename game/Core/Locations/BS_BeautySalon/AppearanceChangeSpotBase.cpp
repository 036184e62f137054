#include "game/Core/Locations/BS_BeautySalon/AppearanceChangeSpotBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Locations/BS_BeautySalon/DressChangeSpot.h"

namespace Core::Interactable {

void AppearanceChangeSpotBase::Awake() {
  InteractablePlace::Awake();
  ListenToNextPlaces(nextPlaces);
}

void AppearanceChangeSpotBase::OnDestroy() {
  StopListeningToNextPlaces();
  InteractablePlace::OnDestroy();
}

void AppearanceChangeSpotBase::ListenToNextPlaces(const std::vector<Engine::Ptr<InteractablePlace>>& places) {
  StopListeningToNextPlaces();
  listenedNextPlaces_ = places;
  for (auto& place : listenedNextPlaces_) {
    if (place) place->OnSlotAvailable.Add(this, &AppearanceChangeSpotBase::Item_OnSlotAvailable);
  }
}

void AppearanceChangeSpotBase::StopListeningToNextPlaces() {
  for (auto& place : listenedNextPlaces_) {
    if (place) place->OnSlotAvailable.Remove(this, &AppearanceChangeSpotBase::Item_OnSlotAvailable);
  }
  listenedNextPlaces_.clear();
}

bool AppearanceChangeSpotBase::TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot) {
  slot.reset();
  if (!IsHasAvailableSlotInNextPlace()) return false;
  return InteractablePlace::TryGetAvailableSlot(slot);
}

void AppearanceChangeSpotBase::Item_OnSlotAvailable(InteractablePlace* /*place*/) {
  // The waiting customer takes the room first; what is left is offered upstream.
  if (waitingToLeave_) LeaveDressChangedActor();
  Engine::Ptr<ActorSlot> slot;
  if (TryGetAvailableSlot(slot)) InvokeOnSlotAvailable();
}

void AppearanceChangeSpotBase::ActorsHolder_OnFirstActorEnter(Actor* actor) {
  waitingToLeave_ = false;
  InteractablePlace::ActorsHolder_OnFirstActorEnter(actor);
  ChangeDress(actor);
}

void AppearanceChangeSpotBase::ActorsHolder_OnFirstActorLeft(Actor* actor) {
  waitingToLeave_ = false;
  InteractablePlace::ActorsHolder_OnFirstActorLeft(actor);
}

void AppearanceChangeSpotBase::LeaveDressChangedActor() {
  if (!currentActor) return;
  if (IsHasAvailableSlotInNextPlace()) {
    waitingToLeave_ = false;
    InteractablePlace::LeaveActor();
    return;
  }
  Engine::Ptr<ActorSlot> slot;
  if (onSomeWrongTarget && onSomeWrongTarget->TryGetAvailableSlot(slot)) {
    waitingToLeave_ = false;
    InteractablePlace::LeaveActor(slot.get());
    return;
  }
  if (!waitingToLeave_) {
    Engine::Log::Error("Something went wrong.. Actor can't leave. All next places are not available in " +
                           gameObject()->name() + ".",
                       gameObject());
  }
  waitingToLeave_ = true;
}

}  // namespace Core::Interactable
