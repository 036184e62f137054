/*
 * Links an item provider, an item holder and the place's actor slots. A drop-off passes through
 * two holder events: the first pairs the item with its actor in both maps and reserves a slot, the
 * second looks the actor up again and sends it into that slot. The first actor's arrival then
 * starts the chain, and its departure takes the item out of the holder and drops both pairs.
 * Meanwhile the provider's work flag is off from Awake, on once an interaction starts and off
 * again after an accepted drop-off, while the drop-off areas follow characters entering and
 * leaving and the availability of a slot.
 */
#include "game/Core/Interactable/TransferableCharacter_ChainInteractablePlace.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/Helpers/BS_ActorHelper.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"

namespace Core::Interactable {

using Core::Characters::Actors::Helpers::BS_ActorHelper;

void TransferableCharacter_ChainInteractablePlace::Awake() {
  ChainedInteractablePlace::Awake();
  if (charactersItemsProvider) charactersItemsProvider->SetIsWork(false);
  if (charactersItemsHolder) charactersItemsHolder->HideInteractableAreas(false);
}

void TransferableCharacter_ChainInteractablePlace::Subscribe() {
  ChainedInteractablePlace::Subscribe();
  // Remembers the object the handlers are added to, so Unsubscribe removes them from that same
  // object even if the public field has been pointed elsewhere since.
  subscribedHolder = charactersItemsHolder;
  if (subscribedHolder) {
    subscribedHolder->OnItemAdded.Add(this, &TransferableCharacter_ChainInteractablePlace::CharactersItemsHolder_OnItemAdded);
    subscribedHolder->OnItemAvailable.Add(this,
                                          &TransferableCharacter_ChainInteractablePlace::CharactersItemsHolder_OnItemAvailable);
  }
  subscribedProvider = charactersItemsProvider;
  if (subscribedProvider) {
    subscribedProvider->OnInteractionStart.Add(
        this, &TransferableCharacter_ChainInteractablePlace::CharactersItemsProvider_OnInteractionStart);
  }
}

void TransferableCharacter_ChainInteractablePlace::Unsubscribe() {
  ChainedInteractablePlace::Unsubscribe();
  if (subscribedHolder) {
    subscribedHolder->OnItemAdded.Remove(this,
                                         &TransferableCharacter_ChainInteractablePlace::CharactersItemsHolder_OnItemAdded);
    subscribedHolder->OnItemAvailable.Remove(
        this, &TransferableCharacter_ChainInteractablePlace::CharactersItemsHolder_OnItemAvailable);
  }
  if (subscribedProvider) {
    subscribedProvider->OnInteractionStart.Remove(
        this, &TransferableCharacter_ChainInteractablePlace::CharactersItemsProvider_OnInteractionStart);
  }
  subscribedHolder.reset();
  subscribedProvider.reset();
}

void TransferableCharacter_ChainInteractablePlace::ShowDropOffIfAvailable() {
  // Filled by the call below but not used further; what counts is whether a slot is available at
  // all.
  Engine::Ptr<ActorSlot> slot;
  if (TryGetAvailableSlot(slot) && charactersItemsHolder) charactersItemsHolder->ShowInteractableAreas();
}

void TransferableCharacter_ChainInteractablePlace::CharactersItemsProvider_OnInteractionStart(
    Character* /*character*/, ItemHolderBase* /*fromHolder*/, ItemHolderBase* /*toHolder*/) {
  if (charactersItemsProvider) charactersItemsProvider->SetIsWork(true);
}

void TransferableCharacter_ChainInteractablePlace::InteractableArea_OnEnterArea(Character* /*character*/) {
  ShowDropOffIfAvailable();
}

void TransferableCharacter_ChainInteractablePlace::InteractableArea_OnExitArea(Character* /*character*/) {
  if (charactersItemsHolder) charactersItemsHolder->HideInteractableAreas(false);
}

void TransferableCharacter_ChainInteractablePlace::CompleteInteraction() {
  ChainedInteractablePlace::CompleteInteraction();
  // Asked again after the base has finished, since completing may have changed which slots are
  // available.
  ShowDropOffIfAvailable();
}

// Goes straight to the chain without calling the base handler, unlike the departure handler below.
void TransferableCharacter_ChainInteractablePlace::ActorsHolder_OnFirstActorEnter(Actor* actor) { DoPerformChain(actor); }

void TransferableCharacter_ChainInteractablePlace::ActorsHolder_OnFirstActorLeft(Actor* actor) {
  ChainedInteractablePlace::ActorsHolder_OnFirstActorLeft(actor);
  // The maps are plain vectors of pairs, so an actor is found by a linear search on the raw
  // pointer; an actor that was never dropped off here ends the method.
  auto entry = std::find_if(actorTransferableMap.begin(), actorTransferableMap.end(),
                            [&](const auto& pair) { return pair.first.get() == actor; });
  if (entry == actorTransferableMap.end()) return;
  // Both pointers are copied out of the entry first: erasing from the vector invalidates the
  // iterator, and the second erase still needs the character.
  Engine::Ptr<TransferableCharacter> character = entry->second;
  Engine::Ptr<Actor> leaving = entry->first;
  if (character && charactersItemsHolder) charactersItemsHolder->RemoveItem(character.get(), true, true, true);
  std::erase_if(actorTransferableMap, [&](const auto& pair) { return pair.first == leaving; });
  std::erase_if(transferableActorMap, [&](const auto& pair) { return pair.first == character; });
}

void TransferableCharacter_ChainInteractablePlace::CharactersItemsHolder_OnItemAdded(ItemHolderBase* /*holder*/,
                                                                                      Item* item) {
  auto* character = dynamic_cast<TransferableCharacter*>(item);
  if (!character) return;
  Actor* actor = character->Actor();
  Engine::Ptr<ActorSlot> slot;
  // Leaving here records nothing, so the later availability event finds no actor for this item and
  // does nothing.
  if (!actor || !actorsHolder || !actorsHolder->TryGetEmptySlot(slot)) return;

  if (auto helper = actor->gameObject()->GetComponent<BS_ActorHelper>()) {
    if (helper->ProgressBar()) helper->ProgressBar()->Hide(true);
  }
  actorTransferableMap.emplace_back(actor, character);
  transferableActorMap.emplace_back(character, actor);
  // Reserved now but entered later: CharactersItemsHolder_OnItemAvailable finds this slot again by
  // comparing its actor.
  slot->Reserve(actor);
  if (actor->TaskManager()) actor->TaskManager()->SetSlot(slot.get());
  // One customer per drop-off.
  if (charactersItemsProvider) charactersItemsProvider->SetIsWork(false);
}

void TransferableCharacter_ChainInteractablePlace::CharactersItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/,
                                                                                          Item* item) {
  auto* character = dynamic_cast<TransferableCharacter*>(item);
  if (!character || !actorsHolder) return;
  Actor* actor = nullptr;
  // Runs through the whole list without a break, so with duplicate entries the last one would
  // decide.
  for (const auto& [key, value] : transferableActorMap) {
    if (key.get() == character) actor = value.get();
  }
  if (!actor) return;
  for (const auto& slot : actorsHolder->Slots()) {
    if (slot && slot->Actor() == actor) {
      slot->EnterSlot();
      return;
    }
  }
}

}  // namespace Core::Interactable
