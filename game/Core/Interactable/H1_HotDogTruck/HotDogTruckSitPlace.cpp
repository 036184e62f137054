#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckSitPlace.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/Actors/DelayTask.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckCustomer.h"
#include "game/Core/Interactable/SeatTweens.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"

namespace Core::Interactable {

using namespace Engine::Tweening;
using Core::InteractableItems::IDespawnableBehavior;
using Core::InteractableItems::ITakeableBehavior;

void HotDogTruckSitPlace::OnValidate() {
  SitChair_InteractablePlace::OnValidate();
  if (!upgradableStuff) upgradableStuff = GetComponentInParent<Core::UpgradableStuff>();
}

void HotDogTruckSitPlace::Awake() {
  SitChair_InteractablePlace::Awake();
  if (!upgradableStuff) upgradableStuff = GetComponentInParent<Core::UpgradableStuff>();
}

void HotDogTruckSitPlace::Start() { HotDogTruckPlaceOrder::Idle(itemsHolder.get(), progressBar.get()); }

// ---- Subscriptions ---------------------------------------------------------------------------------

void HotDogTruckSitPlace::Subscribe() {
  SitChair_InteractablePlace::Subscribe();
  subscribedItems_ = itemsHolder;
  if (auto* items = subscribedItems_.get()) items->OnItemAvailable.Add(this, &HotDogTruckSitPlace::ItemsHolder_OnItemAvailable);
  subscribedStuff_ = upgradableStuff;
  if (auto* stuff = subscribedStuff_.get()) {
    stuff->onVisualChanged.Add(this, &HotDogTruckSitPlace::UpgradableStuff_OnVisualChanged);
    stuff->onUpgradeComplete.Add(this, &HotDogTruckSitPlace::UpgradableStuff_OnUpgradeComplete);
  }
}

void HotDogTruckSitPlace::Unsubscribe() {
  SitChair_InteractablePlace::Unsubscribe();
  if (auto* items = subscribedItems_.get()) {
    items->OnItemAvailable.Remove(this, &HotDogTruckSitPlace::ItemsHolder_OnItemAvailable);
  }
  subscribedItems_ = nullptr;
  if (auto* stuff = subscribedStuff_.get()) {
    stuff->onVisualChanged.Remove(this, &HotDogTruckSitPlace::UpgradableStuff_OnVisualChanged);
    stuff->onUpgradeComplete.Remove(this, &HotDogTruckSitPlace::UpgradableStuff_OnUpgradeComplete);
  }
  subscribedStuff_ = nullptr;
}

// ---- Customer flow ---------------------------------------------------------------------------------

void HotDogTruckSitPlace::ActorsHolder_OnFirstActorEnter(Actor* actor) {
  currentActor = actor;
  isWaitingToLeave_ = false;
  OnActorEnter.Invoke(actor);
  SitToChair();
  order_.Open(this, itemsHolder.get(), progressBar.get(), itemType_WeightedGenerator.get());
}

void HotDogTruckSitPlace::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  Actor* actor = currentActor.get();
  if (!actor || !item || !order_.IsOpen()) return;
  if (itemsHolder) itemsHolder->SetItemsFilter(ItemType::None);
  order_.Complete(this, itemsHolder.get(), progressBar.get(), item->Type());
  HotDogTruckCustomer::TakeToRightHand(*actor, *item);
  if (auto* animator = actor->AnimatorController()) animator->PlayEatRollAnimation();
  if (auto* tasks = actor->TaskManager()) {
    Engine::Ptr<HotDogTruckSitPlace> self = this;
    Engine::Ptr<Actor> eater = actor;
    Engine::Ptr<Item> food = item;
    // The wait runs on the shared host and outlives the place: a gone place or customer ends it.
    tasks->SetTask(std::make_shared<Core::Characters::Actors::DelayTask>(kEatTime, [self, eater, food] {
      if (self && eater) self->FinishEating(eater.get(), food.get());
    }));
  }
}

void HotDogTruckSitPlace::FinishEating(Actor* actor, Item* item) {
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
  Engine::Ptr<HotDogTruckSitPlace> self = this;
  Engine::Ptr<Actor> eater = actor;
  DOVirtual::DelayedCall(kLeaveDelay, [self, eater] {
    if (self && eater && self->currentActor.get() == eater.get()) self->SendCustomerOn();
  }, true).SetLink(*gameObject());
}

void HotDogTruckSitPlace::SendCustomerOn() {
  Engine::Ptr<ActorSlot> slot;
  GetAvailableSlotInNextPlace(slot);
  isWaitingToLeave_ = !HotDogTruckCustomer::SendOn(*this, slot.get(), nullptr, isWaitingToLeave_);
}

void HotDogTruckSitPlace::NextPlace_OnSlotAvailable(InteractablePlace* /*place*/) {
  if (isWaitingToLeave_) SendCustomerOn();
}

void HotDogTruckSitPlace::ActorsHolder_OnFirstActorLeft(Actor* actor) {
  isWaitingToLeave_ = false;
  order_.Withdraw(this, itemsHolder.get(), progressBar.get());
  currentActor.reset();
  const Core::StuffSettings* settings = upgradableStuff ? upgradableStuff->CurrentSettings() : nullptr;
  Engine::Vector3 position = actor ? actor->transform()->position() : transform()->position();
  position.y = 1.0f;
  AddIncome(settings ? settings->income : 0, position);
  InvokeOnSlotAvailable();
}

// ---- Table -----------------------------------------------------------------------------------------

void HotDogTruckSitPlace::UpgradableStuff_OnVisualChanged(::StyleType /*style*/) {
  Actor* actor = currentActor.get();
  if (!actor) return;
  if (upgradeBounce_.IsActive()) upgradeBounce_.Complete();
  upgradeBounce_ = SeatTweens::UpgradeBounce(*actor->transform(), upgradeActorMoveOffset, upgradeActorMoveTime,
                                             upgradeActorMoveCurve, upgradeActorScaleOffset, upgradeActorScaleTime,
                                             upgradeActorScaleCurve);
}

void HotDogTruckSitPlace::UpgradableStuff_OnUpgradeComplete(int /*stars*/) { InvokeOnSlotAvailable(); }

// ---- Carry tasks -----------------------------------------------------------------------------------

bool HotDogTruckSitPlace::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  return order_.TryGetNeedItem(this, itemsHolder.get(), tasks);
}

}  // namespace Core::Interactable
