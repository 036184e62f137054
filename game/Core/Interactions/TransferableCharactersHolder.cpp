#include "game/Core/Interactions/TransferableCharactersHolder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"

namespace Core::Interactions {

using Core::InteractableItems::Items::Item;
using Core::InteractableItems::ItemHolderBase;

void TransferableCharactersHolder::Subscribe() {
  InteractablePlace::Subscribe();
  if (actorsHolder) actorsHolder->OnActorReserve.Add(this, &TransferableCharactersHolder::ActorsHolder_OnActorReserve);
  subscribedItemsHolder = itemsHolder;
  if (subscribedItemsHolder) {
    subscribedItemsHolder->OnItemRemoved.Add(this, &TransferableCharactersHolder::ItemsHolder_OnItemRemoved);
  }
}

void TransferableCharactersHolder::Unsubscribe() {
  InteractablePlace::Unsubscribe();
  if (actorsHolder) {
    actorsHolder->OnActorReserve.Remove(this, &TransferableCharactersHolder::ActorsHolder_OnActorReserve);
  }
  if (subscribedItemsHolder) {
    subscribedItemsHolder->OnItemRemoved.Remove(this, &TransferableCharactersHolder::ItemsHolder_OnItemRemoved);
  }
  subscribedItemsHolder.reset();
}

void TransferableCharactersHolder::ActorsHolder_OnActorReserve(ActorSlot* /*slot*/, Actor* actor) {
  if (!actor) return;
  Engine::Ptr<TransferableCharacter> character = actor->gameObject()->GetComponent<TransferableCharacter>();
  if (!character) return;

  auto entry = std::find_if(InteractableActorsMap.begin(), InteractableActorsMap.end(),
                            [&](const auto& pair) { return pair.first == character; });
  if (entry != InteractableActorsMap.end()) {
    entry->second = actor;
  } else {
    InteractableActorsMap.emplace_back(character, actor);
  }

  Engine::Ptr<ITransferableBehavior> part;
  if (character->TryGetInteractableItemsBehavior(part)) {
    // Once per reservation, however often the customer came back.
    part->OnTransferStartEvent().Remove(this, &TransferableCharactersHolder::TransferableBehavior_OnTransferStartEvent);
    part->OnTransferStartEvent().Add(this, &TransferableCharactersHolder::TransferableBehavior_OnTransferStartEvent);
  }

  // A customer moved up the line reserves again while its item is still held: one item, one slot.
  if (itemsHolder && itemsHolder->itemsSlotsMap.ContainsKey(character.get())) return;
  if (!itemsHolder || !itemsHolder->HasEmptySlot()) {
    Engine::Log::Error("No room for customer " + actor->gameObject()->name() + " in the items holder of " +
                           gameObject()->name() + ".",
                       gameObject());
    return;
  }
  itemsHolder->AddItem(character.get(), true);
}

void TransferableCharactersHolder::TransferableBehavior_OnTransferStartEvent(
    ITransferableBehavior* part, ITransferableBehavior::ItemTransferData /*data*/) {
  if (!part) return;
  part->OnTransferStartEvent().Remove(this, &TransferableCharactersHolder::TransferableBehavior_OnTransferStartEvent);
  Actor* carried = nullptr;
  for (const auto& [character, actor] : InteractableActorsMap) {
    Engine::Ptr<ITransferableBehavior> own;
    if (character && character->TryGetInteractableItemsBehavior(own) && own.get() == part) carried = actor.get();
  }
  if (carried && carried->Mover()) carried->Mover()->DisableNavMeshAgent();
}

void TransferableCharactersHolder::ItemsHolder_OnItemRemoved(ItemHolderBase* /*holder*/, Item* item) {
  auto* character = dynamic_cast<TransferableCharacter*>(item);
  if (!character || !actorsHolder) return;
  Actor* actor = nullptr;
  for (const auto& [key, value] : InteractableActorsMap) {
    if (key.get() == character) actor = value.get();
  }
  if (!actor) return;
  for (const auto& slot : actorsHolder->Slots()) {
    if (slot && slot->Actor() == actor) {
      slot->LeaveSlot();
      return;
    }
  }
}

}  // namespace Core::Interactions
