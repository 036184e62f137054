/*
 * Takes a customer through sitting down, standing up and leaving, and asks for the supply item
 * without which the place offers no slot. Entry sets a DelayTask that leads through StandUp, a
 * delayed OpenDoors and SendOn. When the customer has left, income is added and the item's use is
 * counted; once it is used up, GenerateNeedItemTask asks for another, and its delivery clears
 * needItem and restarts the count. leavingActor is set while a customer waits for room ahead, and
 * the next-place subscriptions follow it.
 */
#include "game/Core/Interactable/Restroom.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/DelayTask.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/SeatTweens.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Interactable {

using Core::Characters::Assistants::ItemsCarrierTask;

using namespace Engine::Tweening;
using Core::InteractableItems::Items::Item;
using Core::InteractableItems::ItemHolderBase;

void Restroom::Awake() {
  InteractablePlace::Awake();
  // Kept separately so that OnDestroy removes the handler from the same object, even if
  // upgradableStuff has been reassigned.
  subscribedStuff = upgradableStuff;
  if (subscribedStuff) subscribedStuff->onStuffDisplayed.Add(this, &Restroom::UpgradableStuff_OnStuffDisplayed);
}

void Restroom::OnDestroy() {
  if (subscribedStuff) subscribedStuff->onStuffDisplayed.Remove(this, &Restroom::UpgradableStuff_OnStuffDisplayed);
  subscribedStuff.reset();
}

void Restroom::Subscribe() {
  if (auto* holder = actorsHolder.get()) {
    holder->OnFirstActorEnter.Add(this, &Restroom::ActorsHolder_OnFirstActorEnter);
    holder->OnFirstActorLeft.Add(this, &Restroom::ActorsHolder_OnFirstActorLeft);
  }
  if (auto* items = itemsHolder.get()) items->OnItemAvailable.Add(this, &Restroom::ItemsHolder_OnItemAvailable);
  // Unsubscribe also drops the next places, so a customer still waiting for room would not hear of
  // a free slot unless they were added again here.
  if (leavingActor) SubscribeNextPlaces();
}

void Restroom::Unsubscribe() {
  if (auto* holder = actorsHolder.get()) {
    holder->OnFirstActorEnter.Remove(this, &Restroom::ActorsHolder_OnFirstActorEnter);
    holder->OnFirstActorLeft.Remove(this, &Restroom::ActorsHolder_OnFirstActorLeft);
  }
  if (auto* items = itemsHolder.get()) items->OnItemAvailable.Remove(this, &Restroom::ItemsHolder_OnItemAvailable);
  UnsubscribeNextPlaces();
}

void Restroom::UpgradableStuff_OnStuffDisplayed(bool isDisplayed) {
  if (isDisplayed) GenerateNeedItemTask();
}

ItemsCarrierTask Restroom::NewTask(::ItemType type) {
  return ItemsCarrierTask(Engine::Ptr<Interactions::INeedInteraction_Item>(this),
                          Engine::Ptr<ItemHolderBase>(static_cast<ItemHolderBase*>(itemsHolder.get())), type);
}

void Restroom::GenerateNeedItemTask() {
  // Without a generator or a drawn value needItem is null and the type None; the filter and the
  // request still go out with None, while TryGetNeedItem reports no need.
  needItem = itemType_WeightedGenerator ? itemType_WeightedGenerator->GetGeneratedValue() : Engine::Ptr<ItemData>();
  const ::ItemType type = needItem ? needItem->type : ::ItemType::None;
  if (itemsHolder) itemsHolder->SetItemsFilter(type);
  if (onInteractionNeed_Item_.Count() > 0) onInteractionNeed_Item_.Invoke(NewTask(type));
}

void Restroom::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  if (progressBar) progressBar->Hide(false);
  itemConsumeIndex = 0;
  if (onInteractionComplete_Item_.Count() > 0) {
    onInteractionComplete_Item_.Invoke(NewTask(item ? item->Type() : ::ItemType::None));
  }
  // Cleared after the event, so a listener can still query the need being met; from here
  // TryGetNeedItem returns false until the next draw.
  needItem.reset();
}

// A free place is not enough: without a supply item the result is false, though slot may already
// be set.
bool Restroom::TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot) {
  slot.reset();
  if (actorsHolder && actorsHolder->isActiveAndEnabled()) slot = actorsHolder->GetEmptySlot();
  return slot && itemsHolder && !itemsHolder->IsEmpty();
}

bool Restroom::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  tasks.clear();
  if (!needItem) return false;
  tasks.push_back(NewTask(needItem->type));
  return needItem->type != ::ItemType::None;
}

void Restroom::TakeThePlace() {
  Actor* actor = currentActor.get();
  if (!actor) return;
  SeatTweens::PlayStandToSit(*actor);
  if (sitPlace) SeatTweens::MovePosition(*actor, sitPlace->position(), sitTime, sitEase);
}

void Restroom::ActorsHolder_OnFirstActorEnter(Actor* actor) {
  currentActor = actor;
  if (!actor) return;
  // Switched off before TakeThePlace moves the actor, since an active NavMesh agent would steer
  // against the tween.
  if (actor->Mover()) actor->Mover()->DisableNavMeshAgent();
  if (lid) DOLocalRotate(*lid, lidOpenRotation, lidRotateTime).SetEase(lidRotateCurve);
  TakeThePlace();
  if (playerCollider) playerCollider->SetEnabled(true);
  // An opening still running from the previous visit is finished first, because it drives the same
  // scale as the closing below.
  doorsTween.Complete();
  if (Engine::Collider* door = doorsTrigger.get()) {
    Engine::Ptr<Engine::Collider> doorRef = door;
    DOScale(*door->transform(), Engine::Vector3(0.0f), kDoorTweenTime).OnComplete([doorRef] {
      if (doorRef) doorRef->SetEnabled(false);
    });
  }
  if (auto* tasks = actor->TaskManager()) {
    Engine::Ptr<Restroom> self = this;
    Engine::Ptr<Actor> user = actor;
    tasks->currentTask = std::make_shared<Core::Characters::Actors::DelayTask>(kUseTime, [self, user] {
      if (self && user) self->StandUp(user.get());
    });
  }
}

void Restroom::StandUp(Actor* actor) {
  // The target is the point straight below on ground level: from a seat at (3, 0.5, 2) the actor
  // moves to (3, 0, 2).
  Engine::Vector3 floor = actor->transform()->position();
  floor.y = 0.0f;
  SeatTweens::MovePosition(*actor, floor, kStandUpTime, Ease::Linear);
  SeatTweens::PlaySitToStand(*actor);
  Engine::Ptr<Restroom> self = this;
  Engine::Ptr<Actor> user = actor;
  DOVirtual::DelayedCall(kDoorOpenDelay, [self, user] {
    if (self) self->OpenDoors(user.get());
  }, true).SetLink(*gameObject());
}

void Restroom::OpenDoors(Actor* actor) {
  if (Engine::Collider* door = doorsTrigger.get()) {
    // The closing tween ended by disabling the collider, so it is switched on again before the
    // doors grow back. This happens even when the customer is gone.
    door->SetEnabled(true);
    doorsTween.Complete();
    doorsTween = DOScale(*door->transform(), Engine::Vector3(1.0f, 1.0f, 0.5f), kDoorTweenTime);
  }
  if (actor) SendOn(actor);
}

void Restroom::SendOn(Actor* actor) {
  Engine::Ptr<ActorSlot> slot;
  // The despawn place is no way out here: the customer waits for room rather than skip the venue.
  GetAvailableSlotInNextPlace(slot);
  if (!slot || !actor->TaskManager()) {
    // Rather than walking to no slot the customer stays until a next place announces room.
    if (!leavingActor) {
      Engine::Log::Warning("No free slot after " + gameObject()->name() + "; the customer waits for room.",
                           gameObject());
      // Set once per wait: a later announcement that finds the room taken again neither logs nor
      // subscribes a second time.
      leavingActor = actor;
      SubscribeNextPlaces();
    }
    return;
  }
  if (leavingActor) {
    leavingActor.reset();
    UnsubscribeNextPlaces();
  }
  actor->TaskManager()->SetDestinationTask(slot.get(), false, nullptr);
}

void Restroom::NextPlace_OnSlotAvailable(InteractablePlace* /*place*/) {
  // The waiting customer may be gone by now, which leaves the subscriptions without a purpose.
  if (!leavingActor) {
    UnsubscribeNextPlaces();
    return;
  }
  SendOn(leavingActor.get());
}

void Restroom::ActorsHolder_OnFirstActorLeft(Actor* actor) {
  Engine::Ptr<Item> item = itemsHolder ? itemsHolder->GetLastItem() : Engine::Ptr<Item>();
  // The carrier of the supply item is credited, not a worker in the area.
  SetLastInteractableObject(item ? item->lastItemOwner.get() : nullptr);
  if (upgradableStuff && upgradableStuff->CurrentSettings()) {
    // AddIncome gets the customer's position, or the restroom's when no customer is passed, with
    // the height set to 1.
    Engine::Vector3 position = actor ? actor->transform()->position() : transform()->position();
    position.y = 1.0f;
    AddIncome(upgradableStuff->CurrentSettings()->income, position);
  } else {
    SetLastInteractableObject(nullptr);
  }
  currentActor.reset();
  // A waiting customer who leaves by another way must end the wait, or the next free slot would
  // send them on once more.
  if (leavingActor == actor) {
    leavingActor.reset();
    UnsubscribeNextPlaces();
  }
  ++itemConsumeIndex;
  if (lid) DOLocalRotate(*lid, lidCloseRotation, lidRotateTime).SetEase(lidRotateCurve);
  if (playerCollider) playerCollider->SetEnabled(false);
  if (!item) {
    // Nothing to consume (the item was used up or taken meanwhile); supply must still be asked
    // for, but an open need is not drawn again.
    if (!needItem) GenerateNeedItemTask();
    return;
  }
  // With a maximum of 3, the first two visits bring the counter to 1 and 2 and return here; the
  // third brings it to 3 and the item is consumed. No new need is drawn before that.
  if (itemConsumeIndex < maxItemConsumeIndex) return;
  if (progressBar) progressBar->Show();
  // Taken out before Despawn, so the holder does not keep an item that has already been disposed
  // of.
  itemsHolder->RemoveItem(item.get(), true, true, true);
  Engine::Ptr<Core::InteractableItems::IDespawnableBehavior> despawnable;
  if (item->TryGetInteractableItemsBehavior(despawnable)) {
    despawnable->PlayDespawnVFX();
    despawnable->Despawn();
  }
  GenerateNeedItemTask();
}

}  // namespace Core::Interactable
