#include "game/Core/Locations/BS_BeautySalon/BS_CarriedCustomerStation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/Actors/Helpers/BS_ActorHelper.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Interactable/LieTable.h"
#include "game/Core/InteractableItems/ItemActorTypeActionHelper.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/Locations/BS_BeautySalon/BS_StationExit.h"

namespace Core::Interactable {

using Core::Characters::Actors::Helpers::BS_ActorHelper;
using Core::InteractableItems::ItemActorTypeActionHelper;
using Engine::Tweening::DOVirtual::DelayedCall;

void BS_CarriedCustomerStation::Awake() {
  if (!lieTable) lieTable = GetComponentInChildren<LieTable>();
  if (!itemActorTypeActionHelper) itemActorTypeActionHelper = GetComponent<ItemActorTypeActionHelper>();
  if (!despawnPlace) despawnPlace = Engine::FindObjectOfType<DespawnPlace>();
  if (charactersItemsHolder) charactersItemsHolder->SetItemsFilter(WorkActorType());
  listenedStuff_ = upgradableStuff;
  if (auto* stuff = listenedStuff_.get()) {
    stuff->onStuffDisplayed.Add(this, &BS_CarriedCustomerStation::UpgradableStuff_OnStuffDisplayed);
  }
  TransferableCharacter_ChainInteractablePlace::Awake();
}

void BS_CarriedCustomerStation::OnDestroy() {
  StopListeningToStuff();
  leaveCall_.Kill();
  TransferableCharacter_ChainInteractablePlace::OnDestroy();
}

ItemType BS_CarriedCustomerStation::WorkActorType() const {
  return itemActorTypeActionHelper ? itemActorTypeActionHelper->WorkActorType() : ItemType::None;
}

BS_CarriedCustomerStation::ItemsCarrierTask BS_CarriedCustomerStation::CarrierTask() {
  return ItemsCarrierTask(Engine::Ptr<Interactions::INeedInteraction_Item>(this), charactersItemsHolder, WorkActorType());
}

void BS_CarriedCustomerStation::StopListeningToStuff() {
  if (auto* stuff = listenedStuff_.get()) {
    stuff->onStuffDisplayed.Remove(this, &BS_CarriedCustomerStation::UpgradableStuff_OnStuffDisplayed);
  }
  listenedStuff_.reset();
}

void BS_CarriedCustomerStation::UpgradableStuff_OnStuffDisplayed(bool /*displayed*/) {
  StopListeningToStuff();
  if (isActiveAndEnabled()) InvokeOnInteractionNeed_Item(CarrierTask());
}

void BS_CarriedCustomerStation::CharactersItemsProvider_OnInteractionStart(Character* character,
                                                                           ItemHolderBase* fromHolder,
                                                                           ItemHolderBase* toHolder) {
  if (!fromHolder) return;
  const ItemType wanted = WorkActorType();
  for (const auto& item : fromHolder->RealItems()) {
    if (!item || item->Type() != wanted) continue;
    if (!item->gameObject()->GetComponentInParent<BS_ActorHelper>()) continue;
    TransferableCharacter_ChainInteractablePlace::CharactersItemsProvider_OnInteractionStart(character, fromHolder,
                                                                                             toHolder);
    return;
  }
}

void BS_CarriedCustomerStation::CharactersItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item) {
  TransferableCharacter_ChainInteractablePlace::CharactersItemsHolder_OnItemAdded(holder, item);
  for (const auto& [carried, actor] : transferableActorMap) {
    if (carried.get() != item || !actor) continue;
    if (auto* animator = actor->AnimatorController()) animator->PlayLayingAnimation();
    return;
  }
}

void BS_CarriedCustomerStation::CharactersItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) {
  if (AnnouncesDeliveryBeforeEntering()) InvokeOnInteractionComplete_Item(CarrierTask());
  TransferableCharacter_ChainInteractablePlace::CharactersItemsHolder_OnItemAvailable(holder, item);
  if (!AnnouncesDeliveryBeforeEntering()) InvokeOnInteractionComplete_Item(CarrierTask());
}

void BS_CarriedCustomerStation::CompleteInteractionChain() {
  TransferableCharacter_ChainInteractablePlace::CompleteInteractionChain();
  InvokeOnInteractionNeed_Item(CarrierTask());
}

void BS_CarriedCustomerStation::SetReserved() {
  InvokeOnInteractionComplete_Item(CarrierTask());
  TransferableCharacter_ChainInteractablePlace::SetReserved();
}

bool BS_CarriedCustomerStation::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  TransferableCharacter_ChainInteractablePlace::TryGetNeedItem(tasks);
  const bool empty = !charactersItemsHolder || charactersItemsHolder->IsEmpty();
  if (empty && (AsksWhilePerforming() || !isPerformed)) tasks.push_back(CarrierTask());
  return !tasks.empty();
}

void BS_CarriedCustomerStation::LeaveActor() {
  Actor* actor = currentActor.get();
  if (!actor) return;
  if (lieTable) lieTable->LieToStand(actor);
  Engine::Ptr<BS_CarriedCustomerStation> self = this;
  // Tied to the station: a station destroyed meanwhile sends nobody.
  leaveCall_ = DelayedCall(kLeaveDelay, [self] {
                 if (self && self->currentActor) self->SendLeavingCustomer();
               }, LeavesOnRealTime()).SetLink(*this);
}

void BS_CarriedCustomerStation::SendLeavingCustomer() {
  waitingToLeave_ = !BS_StationExit::SendOn(*this, waitingToLeave_);
}

void BS_CarriedCustomerStation::NextPlace_OnSlotAvailable(InteractablePlace* place) {
  if (waitingToLeave_) {
    SendLeavingCustomer();
    return;
  }
  TransferableCharacter_ChainInteractablePlace::NextPlace_OnSlotAvailable(place);
}

void BS_CarriedCustomerStation::ActorsHolder_OnFirstActorLeft(Actor* actor) {
  waitingToLeave_ = false;
  TransferableCharacter_ChainInteractablePlace::ActorsHolder_OnFirstActorLeft(actor);
}

}  // namespace Core::Interactable
