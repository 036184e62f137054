#pragma once
// What the clothing factory's stands and registry add to a place: a customer dressed as a VIP is
// sent only along the VIP route; everyone else goes to a random plain next place, priority groups
// or not.
#include <vector>

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/Helpers/CF_VIPActorDressHelper.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Locations::CF_ClothingFactory {

template <class TBase>
class CF_VIPRoutedPlace : public TBase {
 public:
  using InteractablePlace = Core::Interactable::InteractablePlace;
  using ActorSlot = Core::Interactable::InteractablePlace::ActorSlot;
  using Actor = Core::Interactable::InteractablePlace::Actor;

  std::vector<Engine::Ptr<InteractablePlace>> VIPNextPlaces;
  bool isVIP = false;

  bool GetAvailableSlotInNextPlace(Engine::Ptr<ActorSlot>& slot) override {
    return isVIP ? GetFreeSlotInVIPNextPlace(slot) : GetFreeSlotInNextPlace(slot);
  }
  bool IsHasAvailableSlotInNextPlace() override {
    if (!isVIP) return TBase::IsHasAvailableSlotInNextPlace();
    Engine::Ptr<ActorSlot> slot;
    for (size_t i = 0; i < VIPNextPlaces.size(); ++i) {
      InteractablePlace* place = VIPNextPlaces[i].get();
      if (place && place->TryGetAvailableSlot(slot)) return true;
    }
    return false;
  }
  bool GetFreeSlotInVIPNextPlace(Engine::Ptr<ActorSlot>& slot) {
    return InteractablePlace::TryGetSlotFromShuffled(VIPNextPlaces, slot);
  }
  // The plain list even where priority groups are set.
  bool GetFreeSlotInNextPlace(Engine::Ptr<ActorSlot>& slot) {
    return InteractablePlace::TryGetSlotFromShuffled(this->nextPlaces, slot);
  }

 protected:
  void ActorsHolder_OnFirstActorEnter(Actor* actor) override {
    Engine::Ptr<InteractablePlace> self = this;
    TBase::ActorsHolder_OnFirstActorEnter(actor);
    if (!self) return;
    Actor* current = this->currentActor.get();
    isVIP = current && current->template GetComponent<Core::Characters::Actors::Helpers::CF_VIPActorDressHelper>();
  }
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override {
    TBase::ActorsHolder_OnFirstActorLeft(actor);
    isVIP = false;
  }
};

}  // namespace Core::Locations::CF_ClothingFactory
