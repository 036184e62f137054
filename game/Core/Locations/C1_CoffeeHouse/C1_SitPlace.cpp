#include "game/Core/Locations/C1_CoffeeHouse/C1_SitPlace.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckCustomer.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"
#include "game/Core/InteractableItems/IUsableBehavior.h"
#include "game/Core/RvPlacements/ReservableSign.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Locations::C1_CoffeeHouse {

using namespace Engine::Tweening;
using Core::Interactable::HotDogTruckCustomer::TakeToRightHand;
using Core::InteractableItems::IDespawnableBehavior;
using Core::InteractableItems::ITakeableBehavior;
using Core::InteractableItems::IUsableBehavior;
using Infrastructure::Services::AudioService;

void C1_SitPlace::Start() {
  Core::Interactable::HotDogTruckPlaceOrder::Idle(itemsHolder.get(), itemBar.get());
  if (progressBar) progressBar->HideImmediately();
}

// ---- Subscriptions ---------------------------------------------------------------------------------

void C1_SitPlace::Subscribe() {
  OrderingSeat::Subscribe();
  if (auto* stuff = subscribedStuff_.get()) {
    stuff->OnBuildComplete().Add(this, &C1_SitPlace::UpgradableStuff_OnBuildComplete);
    stuff->OnBuildImmediately().Add(this, &C1_SitPlace::UpgradableStuff_OnBuildImmediately);
  }
}

void C1_SitPlace::Unsubscribe() {
  if (auto* stuff = subscribedStuff_.get()) {
    stuff->OnBuildComplete().Remove(this, &C1_SitPlace::UpgradableStuff_OnBuildComplete);
    stuff->OnBuildImmediately().Remove(this, &C1_SitPlace::UpgradableStuff_OnBuildImmediately);
  }
  OrderingSeat::Unsubscribe();
}

// ---- Customer flow ---------------------------------------------------------------------------------

void C1_SitPlace::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  Actor* actor = currentActor.get();
  if (!actor || !item || !order_.IsOpen()) return;
  order_.Complete(this, itemsHolder.get(), itemBar.get(), item->Type());
  TakeToRightHand(*actor, *item);
  if (auto* animator = actor->AnimatorController()) {
    // Any other kind is consumed with whatever the customer plays already.
    switch (item->Type()) {
      case ItemType::WaterBottle: animator->PlayDrinkWaterAnimation(); break;
      case ItemType::CoffeeCup: animator->PlayDrinkCoffeeAnimation(); break;
      case ItemType::Croissant: animator->PlayEatRollAnimation(); break;
      default: break;
    }
  }
  ConsumeFor(*actor, *item, drinkTime);
}

void C1_SitPlace::OnConsumed(Actor* actor, Item* item) {
  if (currentActor.get() != actor) return;
  if (item) {
    Engine::Ptr<ITakeableBehavior> takeable;
    if (item->TryGetInteractableItemsBehavior(takeable)) takeable->RevertTake();
    Engine::Ptr<IUsableBehavior> usable;
    if (item->TryGetInteractableItemsBehavior(usable)) usable->DoUse();
    SetLastInteractableObject(item->LastItemOwner());
  }
  ShowTrash();
  StandUpFromChair();
  SendCustomerOnAfter(*actor, standUpTime, false);
}

void C1_SitPlace::ActorsHolder_OnFirstActorLeft(Actor* actor) {
  isWaitingToLeave_ = false;
  if (isReserved) SetNotReserved();
  // A customer gone before the order came leaves no open need behind.
  order_.Withdraw(this, itemsHolder.get(), itemBar.get());
  isInteractionComplete_ = false;
  if (progressBar) progressBar->Show();
  onInteractionNeed_.Invoke(InteractionAssistantTask(Engine::Ptr<Interactions::INeedInteraction>(this)));
  if (IsWorkerInArea()) StartInteraction();
  PayTableIncome(actor);
  currentActor.reset();
  if (itemsHolder) itemsHolder->SetItemsFilter(ItemType::None);
}

// ---- Cleaning --------------------------------------------------------------------------------------

bool C1_SitPlace::IsInteractionAvailable() {
  // A second worker stepping in joins the running cleaning rather than starting another.
  return !isInteractionComplete_ && !interactionProceed;
}

void C1_SitPlace::CompleteInteraction() {
  interactionProceed = false;
  isInteractionComplete_ = true;
  if (progressBar) {
    progressBar->StopBounce();
    progressBar->Hide(true);
  }
  if (!DespawnLastItem(true)) {
    Engine::Log::Error("Item is null. Something went wrong in " + gameObject()->name(), gameObject());
  }
  InvokeOnSlotAvailable();
  HideTrash();
  onInteractionComplete_.Invoke(InteractionAssistantTask(Engine::Ptr<Interactions::INeedInteraction>(this)));
  AudioService::PlaySound(::Audio::AudioKey::Item_Destroy_1, transform());
}

bool C1_SitPlace::DespawnLastItem(bool revertUse) {
  Engine::Ptr<Item> item = itemsHolder ? itemsHolder->GetLastItem() : Engine::Ptr<Item>();
  if (!item) return false;
  itemsHolder->RemoveItem(item.get(), true, true, true);
  if (revertUse) {
    Engine::Ptr<IUsableBehavior> usable;
    if (item->TryGetInteractableItemsBehavior(usable)) usable->RevertUse();
  }
  Engine::Ptr<IDespawnableBehavior> despawnable;
  if (item->TryGetInteractableItemsBehavior(despawnable)) {
    if (revertUse) despawnable->PlayDespawnVFX();
    despawnable->Despawn();
  }
  return true;
}

void C1_SitPlace::ShowTrash() {
  if (!trash) return;
  Engine::Transform& body = *trash->transform();
  DOKill(body);
  body.SetLocalScale(Engine::Vector3(0.0f));
  trash->SetActive(true);
  DOScale(body, 1.0f, kTrashShowTime).SetEase(Ease::OutFlash).SetLink(*gameObject());
}

void C1_SitPlace::HideTrash() {
  if (!trash) return;
  Engine::Transform& body = *trash->transform();
  DOKill(body);
  Engine::Ptr<Engine::GameObject> shown = trash;
  DOScale(body, 0.0f, kTrashHideTime).SetEase(Ease::InFlash).SetLink(*gameObject()).OnComplete([shown] {
    if (shown) shown->SetActive(false);
  });
}

bool C1_SitPlace::TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) {
  tasks.clear();
  if (!isInteractionComplete_) tasks.emplace_back(Engine::Ptr<Interactions::INeedInteraction>(this));
  return !tasks.empty();
}

// ---- Orders and slots ------------------------------------------------------------------------------

bool C1_SitPlace::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  tasks.clear();
  if (!order_.IsOpen()) return false;
  tasks.emplace_back(this, itemsHolder, order_.NeedItem());
  return true;
}

bool C1_SitPlace::TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot) {
  slot.reset();
  if (actorsHolder && actorsHolder->isActiveAndEnabled()) actorsHolder->TryGetEmptySlot(slot);
  // The slot stays written out when refused: the VIP spawner sends its visitor to a reserved seat.
  return slot && isInteractionComplete_ && !isReserved;
}

// ---- Reservation -----------------------------------------------------------------------------------

void C1_SitPlace::SetReserved() {
  isReserved = true;
  if (reservedSign) reservedSign->Show();
  onReserved_.Invoke();
}

void C1_SitPlace::SetNotReserved() {
  isReserved = false;
  if (reservedSign) reservedSign->Hide();
  onNotReserved_.Invoke();
}

void C1_SitPlace::PlaySickAnimation() {
  DespawnLastItem(false);
  if (Actor* actor = currentActor.get()) {
    if (auto* animator = actor->AnimatorController()) animator->PlaySickAnimation();
  }
}

// ---- Table -----------------------------------------------------------------------------------------

void C1_SitPlace::UpgradableStuff_OnVisualChanged(::StyleType /*style*/) {
  Actor* actor = currentActor.get();
  if (!actor) return;
  // The running bounce stops where it is; the new one starts from there.
  upgradeBounce_.Kill();
  StartUpgradeBounce(*actor);
}

// Only the first build of this enabling announces room: later upgrades do not.
void C1_SitPlace::UpgradableStuff_OnBuildComplete(Core::IBuildedCallbackOwner* /*owner*/) {
  StopListeningToBuildComplete();
  InvokeOnSlotAvailable();
}

// A table already built at load brings no new room.
void C1_SitPlace::UpgradableStuff_OnBuildImmediately(Core::IBuildedCallbackOwner* /*owner*/) {
  StopListeningToBuildComplete();
}

void C1_SitPlace::StopListeningToBuildComplete() {
  if (auto* stuff = subscribedStuff_.get()) stuff->OnBuildComplete().Remove(this, &C1_SitPlace::UpgradableStuff_OnBuildComplete);
}

}  // namespace Core::Locations::C1_CoffeeHouse
