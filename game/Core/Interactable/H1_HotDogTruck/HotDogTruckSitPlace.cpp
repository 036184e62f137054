#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckSitPlace.h"

#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckCustomer.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"

namespace Core::Interactable {

using Core::InteractableItems::IDespawnableBehavior;
using Core::InteractableItems::ITakeableBehavior;

void HotDogTruckSitPlace::Start() { HotDogTruckPlaceOrder::Idle(itemsHolder.get(), progressBar.get()); }

// ---- Subscriptions ---------------------------------------------------------------------------------

void HotDogTruckSitPlace::Subscribe() {
  OrderingSeat::Subscribe();
  if (auto* stuff = subscribedStuff_.get())
    stuff->onUpgradeComplete.Add(this, &HotDogTruckSitPlace::UpgradableStuff_OnUpgradeComplete);
}

void HotDogTruckSitPlace::Unsubscribe() {
  if (auto* stuff = subscribedStuff_.get())
    stuff->onUpgradeComplete.Remove(this, &HotDogTruckSitPlace::UpgradableStuff_OnUpgradeComplete);
  OrderingSeat::Unsubscribe();
}

// ---- Customer flow ---------------------------------------------------------------------------------

void HotDogTruckSitPlace::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  Actor* actor = currentActor.get();
  if (!actor || !item || !order_.IsOpen()) return;
  if (itemsHolder) itemsHolder->SetItemsFilter(ItemType::None);
  order_.Complete(this, itemsHolder.get(), progressBar.get(), item->Type());
  HotDogTruckCustomer::TakeToRightHand(*actor, *item);
  if (auto* animator = actor->AnimatorController()) animator->PlayEatRollAnimation();
  ConsumeFor(*actor, *item, kEatTime);
}

void HotDogTruckSitPlace::OnConsumed(Actor* actor, Item* item) {
  if (currentActor.get() != actor) return;
  if (item) {
    Engine::Ptr<ITakeableBehavior> takeable;
    if (item->TryGetInteractableItemsBehavior(takeable)) takeable->RevertTake();
    SetLastInteractableObject(item->LastItemOwner());
    if (itemsHolder && itemsHolder->SlotOf(item)) itemsHolder->RemoveItem(item, true, true, true);
    Engine::Ptr<IDespawnableBehavior> despawnable;
    if (item->TryGetInteractableItemsBehavior(despawnable)) despawnable->Despawn();
  }
  StandUpFromChair();
  SendCustomerOnAfter(*actor, kLeaveDelay, true);
}

void HotDogTruckSitPlace::ActorsHolder_OnFirstActorLeft(Actor* actor) {
  isWaitingToLeave_ = false;
  order_.Withdraw(this, itemsHolder.get(), progressBar.get());
  currentActor.reset();
  PayTableIncome(actor);
  InvokeOnSlotAvailable();
}

// ---- Table -----------------------------------------------------------------------------------------

void HotDogTruckSitPlace::UpgradableStuff_OnVisualChanged(::StyleType /*style*/) {
  Actor* actor = currentActor.get();
  if (!actor) return;
  if (upgradeBounce_.IsActive()) upgradeBounce_.Complete();
  StartUpgradeBounce(*actor);
}

void HotDogTruckSitPlace::UpgradableStuff_OnUpgradeComplete(int /*stars*/) { InvokeOnSlotAvailable(); }

// ---- Carry tasks -----------------------------------------------------------------------------------

bool HotDogTruckSitPlace::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  return order_.TryGetNeedItem(this, itemsHolder.get(), tasks);
}

}  // namespace Core::Interactable
