/*
 * Serves the front customer one item from the holder and pays when he leaves. A drawn need sets
 * the holder's filter and opens a carry task; the landing of an item closes that task, draws again
 * if there is room, and serves a customer who is waiting. Serving runs from GetItem through
 * MakeItem to TakeItem, which sends the customer on and despawns the item. isBusy spans this path
 * until he has left, so he gets one item, and lastRemoveItem links the sale to the character who
 * brought it.
 */
#include "game/Core/Interactable/TakeItemInteractablePlace.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Interactable {

using Core::Infrastructure::CoroutineRunner;
using Core::InteractableItems::IDespawnableBehavior;
using Core::InteractableItems::ITakeableBehavior;

void TakeItemInteractablePlace::OnValidate() {
  InteractablePlace::OnValidate();
  if (!upgradableStuff) upgradableStuff = GetComponentInParent<Core::UpgradableStuff>();
  if (!itemsHolder) itemsHolder = GetComponentInChildren<ItemHolder>();
}

// Null has two meanings here: no record for the item, or a record made while nobody stood in the
// area.
InteractablePlace::Character* TakeItemInteractablePlace::BringerOf(const Item* item) const {
  if (!item) return nullptr;
  for (const auto& [held, bringer] : CharacterBringItemsMap) {
    if (held == item) return bringer.get();
  }
  return nullptr;
}

::ItemType TakeItemInteractablePlace::NeedKind() const { return needItem ? needItem->type : ::ItemType::None; }

// ---- Subscriptions ---------------------------------------------------------------------------------

void TakeItemInteractablePlace::Subscribe() {
  if (auto* holder = actorsHolder.get()) {
    holder->OnFirstActorEnter.Add(this, &TakeItemInteractablePlace::ActorsHolder_OnFirstActorEnter);
    holder->OnFirstActorLeft.Add(this, &TakeItemInteractablePlace::ActorsHolder_OnFirstActorLeft);
  }
  subscribedItems_ = itemsHolder;
  if (auto* items = subscribedItems_.get()) {
    items->OnItemRemoved.Add(this, &TakeItemInteractablePlace::ItemsHolder_OnItemRemoved);
    items->OnItemAdded.Add(this, &TakeItemInteractablePlace::ItemsHolder_OnItemAdded);
    items->OnItemAvailable.Add(this, &TakeItemInteractablePlace::ItemsHolder_OnItemAvailable);
  }
  subscribedStuff_ = upgradableStuff;
  if (auto* stuff = subscribedStuff_.get()) stuff->onStuffDisplayed.Add(this, &TakeItemInteractablePlace::OnStuffDisplayed);
  // Only so that a served customer who found no room ahead can leave once a next place has some.
  SubscribeNextPlaces();
}

void TakeItemInteractablePlace::Unsubscribe() {
  if (auto* holder = actorsHolder.get()) {
    holder->OnFirstActorEnter.Remove(this, &TakeItemInteractablePlace::ActorsHolder_OnFirstActorEnter);
    holder->OnFirstActorLeft.Remove(this, &TakeItemInteractablePlace::ActorsHolder_OnFirstActorLeft);
  }
  if (auto* items = subscribedItems_.get()) {
    items->OnItemRemoved.Remove(this, &TakeItemInteractablePlace::ItemsHolder_OnItemRemoved);
    items->OnItemAdded.Remove(this, &TakeItemInteractablePlace::ItemsHolder_OnItemAdded);
    items->OnItemAvailable.Remove(this, &TakeItemInteractablePlace::ItemsHolder_OnItemAvailable);
  }
  subscribedItems_ = nullptr;
  if (auto* stuff = subscribedStuff_.get()) stuff->onStuffDisplayed.Remove(this, &TakeItemInteractablePlace::OnStuffDisplayed);
  subscribedStuff_ = nullptr;
  UnsubscribeNextPlaces();
}

void TakeItemInteractablePlace::OnStuffDisplayed(bool /*displayed*/) {
  // While the counter is inactive the subscription stays and a later display event tries again.
  // The first event that finds it active removes the handler, so further look changes draw no new
  // need.
  if (!IsCounterActive()) return;
  if (auto* stuff = subscribedStuff_.get()) stuff->onStuffDisplayed.Remove(this, &TakeItemInteractablePlace::OnStuffDisplayed);
  subscribedStuff_ = nullptr;
  GenerateNeedItemTask();
}

// ---- Needs and tasks -------------------------------------------------------------------------------

void TakeItemInteractablePlace::GenerateNeedItemTask() {
  needItem = itemType_WeightedGenerator ? itemType_WeightedGenerator->GetGeneratedValue() : nullptr;
  if (!itemsHolder) return;
  // The filter is set even when the holder is full, and to None when nothing was drawn; only the
  // publishing depends on free room.
  itemsHolder->SetItemsFilter(NeedKind());
  if (!itemsHolder->IsFull()) InvokeOnInteractionNeed_Item();
}

void TakeItemInteractablePlace::InvokeOnInteractionNeed_Item() {
  // One open task at a time; a new draw does not replace it. Without a drawn need (an empty
  // generator) there is no kind to publish.
  if (curTask || !needItem) return;
  curTask = ItemsCarrierTask(this, itemsHolder, NeedKind());
  onInteractionNeed_Item_.Invoke(*curTask);
}

void TakeItemInteractablePlace::InvokeOnInteractionComplete_Item(Item* /*item*/) {
  if (!curTask) return;
  // The task is copied and cleared before listeners hear of it, so one that asks for a new need in
  // answer is not turned away by the open-task check.
  const ItemsCarrierTask task = *curTask;
  curTask.reset();
  onInteractionComplete_Item_.Invoke(task);
}

bool TakeItemInteractablePlace::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  tasks.clear();
  if (!IsCounterActive()) return false;
  if (itemsHolder && !itemsHolder->IsFull()) {
    // Each call with room left makes a fresh draw that replaces needItem. The list was cleared
    // above, so it ends up with one task at most.
    needItem = itemType_WeightedGenerator ? itemType_WeightedGenerator->GetGeneratedValue() : nullptr;
    if (needItem) tasks.emplace_back(this, itemsHolder, NeedKind());
  }
  return needItem && NeedKind() != ::ItemType::None;
}

// ---- Item holder events ----------------------------------------------------------------------------

void TakeItemInteractablePlace::ItemsHolder_OnItemAdded(ItemHolderBase* /*holder*/, Item* item) {
  if (progressBar) progressBar->Hide(true);
  Character* bringer = nullptr;
  // The bringer is whoever is first in the area when the item is added, not when it lands. With
  // nobody inside, the item is recorded without one.
  if (interactableArea && interactableArea->IsCharactersInside()) bringer = interactableArea->CharactersInside().front().get();
  auto record = std::find_if(CharacterBringItemsMap.begin(), CharacterBringItemsMap.end(),
                             [item](const auto& entry) { return entry.first == item; });
  if (record != CharacterBringItemsMap.end()) {
    // An item that is added again keeps its one record and takes the newer bringer.
    record->second = bringer;
  } else {
    CharacterBringItemsMap.emplace_back(item, bringer);
  }
}

void TakeItemInteractablePlace::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  // The old task has to close first, because GenerateNeedItemTask publishes nothing while one is
  // open. With three slots and one item landed, this closes the first task and opens one for the
  // second slot.
  InvokeOnInteractionComplete_Item(item);
  needItem = nullptr;
  if (itemsHolder && !itemsHolder->IsFull()) GenerateNeedItemTask();
  // A customer who came to an empty counter is served here. One already being served has isBusy
  // set and takes no second item.
  if (currentActor && !isBusy) GetItem();
}

void TakeItemInteractablePlace::ItemsHolder_OnItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  GenerateNeedItemTask();
  if (progressBar && itemsHolder && itemsHolder->IsEmpty()) progressBar->Show();
}

// ---- Serving ---------------------------------------------------------------------------------------

void TakeItemInteractablePlace::ActorsHolder_OnFirstActorEnter(Actor* actor) {
  currentActor = actor;
  if (actor && actor->Mover()) actor->Mover()->DisableNavMeshAgent();
  // Not empty may still mean that the item is in flight; MakeItem then waits for it. At an empty
  // counter isBusy stays false, so ItemsHolder_OnItemAvailable can start the serving.
  if (itemsHolder && !itemsHolder->IsEmpty()) GetItem();
}

void TakeItemInteractablePlace::GetItem() {
  isBusy = true;
  MakeItem([this](Item* item) { TakeItem(item); });
}

TakeItemInteractablePlace::Item* TakeItemInteractablePlace::FirstLandedItem() const {
  if (!itemsHolder) return nullptr;
  for (const auto& slot : itemsHolder->slots) {
    if (slot && slot->item && slot->IsItemAvailable()) return slot->item.get();
  }
  return nullptr;
}

void TakeItemInteractablePlace::TakeOut(Item* item, const std::function<void(Item*)>& callback) {
  itemsHolder->RemoveItem(item, true, true, true);
  // Stored before the callback, which may send the customer off: AddIncome finds the bringer
  // through it.
  lastRemoveItem = item;
  if (callback) callback(item);
}

void TakeItemInteractablePlace::MakeItem(std::function<void(Item*)> callback) {
  if (Item* item = FirstLandedItem()) {
    TakeOut(item, callback);
    return;
  }
  // At most one wait runs at a time; two would each take an item out for the same customer.
  CoroutineRunner::StopRoutine(waitItemRoutine, this);
  waitItemRoutine = CoroutineRunner::StartRoutine(WaitItemRoutine(std::move(callback)), this);
}

Engine::Routine TakeItemInteractablePlace::WaitItemRoutine(std::function<void(Item*)> callback) {
  while (true) {
    // Yields before looking, as MakeItem has just found nothing. The loop ends when an item lands
    // or when ActorsHolder_OnFirstActorLeft stops the routine.
    co_await Engine::NextFrame{};
    if (Item* item = FirstLandedItem()) {
      TakeOut(item, callback);
      co_return;
    }
  }
}

// Hands over, sends the customer on and despawns within one call; SellItemStand overrides this to
// put delays between the steps. A customer without a visual model still leaves, and the item is
// still despawned.
void TakeItemInteractablePlace::TakeItem(Item* item) {
  if (!item) return;
  Engine::Ptr<ITakeableBehavior> takeable;
  Actor* actor = currentActor.get();
  if (actor && actor->characterVisual && item->TryGetInteractableItemsBehavior(takeable)) {
    takeable->Take(actor->characterVisual->RightHand());
  }
  LeaveActor();
  DespawnItem(item);
}

void TakeItemInteractablePlace::DespawnItem(Item* item) {
  if (!item) return;
  Engine::Ptr<ITakeableBehavior> takeable;
  // Undoes the take before the despawn, so the item does not go away still in its taken state.
  if (item->TryGetInteractableItemsBehavior(takeable)) takeable->RevertTake();
  Engine::Ptr<IDespawnableBehavior> despawnable;
  if (item->TryGetInteractableItemsBehavior(despawnable)) despawnable->Despawn();
}

void TakeItemInteractablePlace::LeaveActor() { SendCurrentActorOnOrWait(isWaitingToLeave); }

void TakeItemInteractablePlace::NextPlace_OnSlotAvailable(InteractablePlace* /*place*/) {
  // Only a customer who has been served is moved on. Without the flag, room ahead would pull away
  // one still waiting for his item.
  if (isWaitingToLeave) LeaveActor();
}

void TakeItemInteractablePlace::ActorsHolder_OnFirstActorLeft(Actor* actor) {
  isBusy = false;
  isWaitingToLeave = false;
  // A customer gone before an item landed takes none: the items stay for the next one.
  CoroutineRunner::StopRoutine(waitItemRoutine, this);
  // Income is read at departure, so an upgrade made during the serving already counts; without
  // settings the amount is 0.
  const Core::StuffSettings* settings = upgradableStuff ? upgradableStuff->CurrentSettings() : nullptr;
  Engine::Vector3 position = actor ? actor->transform()->position() : transform()->position();
  position.y = 1.0f;
  AddIncome(settings ? settings->income : 0, position);
  // Cleared before the free slot is announced: a customer who steps up in answer sets
  // currentActor, and clearing it afterwards would wipe him out.
  currentActor.reset();
  InvokeOnSlotAvailable();
}

void TakeItemInteractablePlace::AddIncome(uint64_t amount, const Engine::Vector3& position) {
  // Paid at the multiplier of whoever brought the item the customer took.
  if (incomeProvider) lastInteractedObject = BringerOf(lastRemoveItem.get());
  InteractablePlace::AddIncome(amount, position);
  // Runs after the payment, which needs the record. With items A and B recorded and A taken, only
  // B stays; records whose item no longer exists go too, so the list does not grow.
  std::erase_if(CharacterBringItemsMap, [this](const auto& entry) { return !entry.first || entry.first == lastRemoveItem; });
}

}  // namespace Core::Interactable
