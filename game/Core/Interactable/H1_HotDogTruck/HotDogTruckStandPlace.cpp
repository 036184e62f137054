#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckStandPlace.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckCustomer.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"

namespace Core::Interactable {

using Core::InteractableItems::IDespawnableBehavior;
using Core::InteractableItems::ITakeableBehavior;

void HotDogTruckStandPlace::Start() { HotDogTruckPlaceOrder::Idle(itemsHolder.get(), progressBar.get()); }

void HotDogTruckStandPlace::Subscribe() {
  InteractablePlace::Subscribe();
  subscribedItems_ = itemsHolder;
  if (auto* items = subscribedItems_.get()) {
    items->OnItemAvailable.Add(this, &HotDogTruckStandPlace::ItemsHolder_OnItemAvailable);
  }
}

void HotDogTruckStandPlace::Unsubscribe() {
  InteractablePlace::Unsubscribe();
  if (auto* items = subscribedItems_.get()) {
    items->OnItemAvailable.Remove(this, &HotDogTruckStandPlace::ItemsHolder_OnItemAvailable);
  }
  subscribedItems_ = nullptr;
}

void HotDogTruckStandPlace::ActorsHolder_OnFirstActorEnter(Actor* actor) {
  currentActor = actor;
  isWaitingToLeave_ = false;
  carriedItem_ = nullptr;
  OnActorEnter.Invoke(actor);
  order_.Open(this, itemsHolder.get(), progressBar.get(), itemType_WeightedGenerator.get());
}

void HotDogTruckStandPlace::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  Actor* actor = currentActor.get();
  if (!actor || !item || !order_.IsOpen()) return;
  order_.Complete(this, itemsHolder.get(), progressBar.get(), item->Type());
  HotDogTruckCustomer::TakeToRightHand(*actor, *item);
  SetLastInteractableObject(item->LastItemOwner());
  if (itemsHolder) {
    itemsHolder->SetItemsFilter(ItemType::None);
    if (itemsHolder->SlotOf(item)) itemsHolder->RemoveItem(item, true, true, true);
  }
  if (auto* animator = actor->AnimatorController()) animator->PlayEatRollAnimation();
  carriedItem_ = item;
  SendCustomerOn();
}

void HotDogTruckStandPlace::SendCustomerOn() {
  Engine::Ptr<ActorSlot> slot;
  GetAvailableSlotInNextPlace(slot);
  // The item is the customer's now: it goes back to its pool where he arrives, whatever becomes of
  // this place meanwhile.
  Engine::Ptr<Item> food = carriedItem_;
  auto onArrive = [food] {
    if (!food) return;
    Engine::Ptr<ITakeableBehavior> takeable;
    if (food->TryGetInteractableItemsBehavior(takeable)) takeable->RevertTake();
    Engine::Ptr<IDespawnableBehavior> despawnable;
    if (food->TryGetInteractableItemsBehavior(despawnable)) despawnable->Despawn();
  };
  isWaitingToLeave_ = !HotDogTruckCustomer::SendOn(*this, slot.get(), onArrive, isWaitingToLeave_);
  if (!isWaitingToLeave_) carriedItem_ = nullptr;
}

void HotDogTruckStandPlace::NextPlace_OnSlotAvailable(InteractablePlace* /*place*/) {
  if (isWaitingToLeave_) SendCustomerOn();
}

void HotDogTruckStandPlace::ActorsHolder_OnFirstActorLeft(Actor* /*actor*/) {
  isWaitingToLeave_ = false;
  carriedItem_ = nullptr;
  order_.Withdraw(this, itemsHolder.get(), progressBar.get());
  currentActor.reset();
  InvokeOnSlotAvailable();
}

bool HotDogTruckStandPlace::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  return order_.TryGetNeedItem(this, itemsHolder.get(), tasks);
}

}  // namespace Core::Interactable
