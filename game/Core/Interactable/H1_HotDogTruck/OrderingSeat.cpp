#include "game/Core/Interactable/H1_HotDogTruck/OrderingSeat.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/DelayTask.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckCustomer.h"
#include "game/Core/Interactable/SeatTweens.h"

namespace Core::Interactable {

void OrderingSeat::OnValidate() {
  SitChair_InteractablePlace::OnValidate();
  if (!upgradableStuff) upgradableStuff = GetComponentInParent<Core::UpgradableStuff>();
}

void OrderingSeat::Awake() {
  SitChair_InteractablePlace::Awake();
  if (!upgradableStuff) upgradableStuff = GetComponentInParent<Core::UpgradableStuff>();
}

void OrderingSeat::Subscribe() {
  SitChair_InteractablePlace::Subscribe();
  subscribedItems_ = itemsHolder;
  if (auto* items = subscribedItems_.get()) items->OnItemAvailable.Add(this, &OrderingSeat::ItemsHolder_OnItemAvailable);
  subscribedStuff_ = upgradableStuff;
  if (auto* stuff = subscribedStuff_.get()) stuff->onVisualChanged.Add(this, &OrderingSeat::UpgradableStuff_OnVisualChanged);
}

void OrderingSeat::Unsubscribe() {
  SitChair_InteractablePlace::Unsubscribe();
  if (auto* items = subscribedItems_.get()) items->OnItemAvailable.Remove(this, &OrderingSeat::ItemsHolder_OnItemAvailable);
  subscribedItems_ = nullptr;
  if (auto* stuff = subscribedStuff_.get()) stuff->onVisualChanged.Remove(this, &OrderingSeat::UpgradableStuff_OnVisualChanged);
  subscribedStuff_ = nullptr;
}

void OrderingSeat::ActorsHolder_OnFirstActorEnter(Actor* actor) {
  currentActor = actor;
  isWaitingToLeave_ = false;
  OnActorEnter.Invoke(actor);
  SitToChair();
  order_.Open(this, itemsHolder.get(), OrderBar(), itemType_WeightedGenerator.get());
}

void OrderingSeat::ConsumeFor(Actor& actor, Item& item, float seconds) {
  auto* tasks = actor.TaskManager();
  if (!tasks) return;
  Engine::Ptr<OrderingSeat> self = this;
  Engine::Ptr<Actor> guest = &actor;
  Engine::Ptr<Item> order = &item;
  tasks->SetTask(std::make_shared<Core::Characters::Actors::DelayTask>(seconds, [self, guest, order] {
    if (self && guest) self->OnConsumed(guest.get(), order.get());
  }));
}

void OrderingSeat::SendCustomerOnAfter(Actor& actor, float delay, bool ignoreTimeScale) {
  Engine::Ptr<OrderingSeat> self = this;
  Engine::Ptr<Actor> guest = &actor;
  Engine::Tweening::DOVirtual::DelayedCall(
      delay,
      [self, guest] {
        if (self && guest && self->currentActor.get() == guest.get()) self->SendCustomerOn();
      },
      ignoreTimeScale)
      .SetLink(*gameObject());
}

void OrderingSeat::SendCustomerOn() {
  Engine::Ptr<ActorSlot> slot;
  GetAvailableSlotInNextPlace(slot);
  isWaitingToLeave_ = !HotDogTruckCustomer::SendOn(*this, slot.get(), nullptr, isWaitingToLeave_);
}

void OrderingSeat::NextPlace_OnSlotAvailable(InteractablePlace* /*place*/) {
  if (isWaitingToLeave_) SendCustomerOn();
}

void OrderingSeat::StartUpgradeBounce(Actor& actor) {
  upgradeBounce_ = SeatTweens::UpgradeBounce(*actor.transform(), upgradeActorMoveOffset, upgradeActorMoveTime,
                                             upgradeActorMoveCurve, upgradeActorScaleOffset, upgradeActorScaleTime,
                                             upgradeActorScaleCurve);
}

void OrderingSeat::PayTableIncome(Actor* actor) {
  const Core::StuffSettings* settings = upgradableStuff ? upgradableStuff->CurrentSettings() : nullptr;
  Engine::Vector3 position = actor ? actor->transform()->position() : transform()->position();
  position.y = 1.0f;
  AddIncome(settings ? settings->income : 0, position);
}

}  // namespace Core::Interactable
