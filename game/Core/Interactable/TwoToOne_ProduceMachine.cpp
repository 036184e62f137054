/*
 * Extends the one-input machine by running a second holder, item type and progress bar alongside
 * the base's own. Most overrides call the base for the first input and then do the same for the
 * second, so a spawn needs both holders to be filled. A cycle takes one item from each holder
 * under the shared busy flag and then starts the base's delayed spawn.
 */
#include "game/Core/Interactable/TwoToOne_ProduceMachine.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Core::Interactable {

void TwoToOne_ProduceMachine::Awake() {
  if (secondInput_ItemsHolder) secondInput_ItemsHolder->SetItemsFilter(secondInput_ItemType);
  OneToOne_ProduceMachine::Awake();
}

void TwoToOne_ProduceMachine::Subscribe() {
  OneToOne_ProduceMachine::Subscribe();
  // The holder is remembered so that Unsubscribe detaches from the one actually subscribed to,
  // even if the field changes.
  subscribedSecond_ = secondInput_ItemsHolder;
  if (!subscribedSecond_) return;
  // Shares the base's handler, so an item added to either input takes the same path.
  subscribedSecond_->OnItemAdded.Add(this, &TwoToOne_ProduceMachine::ItemsHolder_OnItemAdded);
  subscribedSecond_->OnItemRemoved.Add(this, &TwoToOne_ProduceMachine::SecondInput_ItemsHolder_OnItemRemoved);
  subscribedSecond_->OnLastItemRemoved.Add(this, &TwoToOne_ProduceMachine::SecondInputHolder_OnLastItemRemoved);
}

void TwoToOne_ProduceMachine::Unsubscribe() {
  OneToOne_ProduceMachine::Unsubscribe();
  if (!subscribedSecond_) return;
  subscribedSecond_->OnItemAdded.Remove(this, &TwoToOne_ProduceMachine::ItemsHolder_OnItemAdded);
  subscribedSecond_->OnItemRemoved.Remove(this, &TwoToOne_ProduceMachine::SecondInput_ItemsHolder_OnItemRemoved);
  subscribedSecond_->OnLastItemRemoved.Remove(this, &TwoToOne_ProduceMachine::SecondInputHolder_OnLastItemRemoved);
  subscribedSecond_ = nullptr;
}

void TwoToOne_ProduceMachine::SecondInput_ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* /*item*/) {
  // Asks for a new item only when the removal really left room.
  if (!holder || holder->IsFull()) return;
  SetNeedItem(secondInput_ItemType);
  InvokeOnInteractionNeed_Item(holder);
}

bool TwoToOne_ProduceMachine::CheckToCanSpawn() {
  return OneToOne_ProduceMachine::CheckToCanSpawn() && secondInput_ItemsHolder && !secondInput_ItemsHolder->IsEmpty();
}

void TwoToOne_ProduceMachine::TryToMoveItemsToMachine() {
  if (!CheckToCanSpawn() || isBusy) return;
  // Set before the items move, so a call arriving during the moves returns at the check above.
  isBusy = true;
  MoveFirstItemToMachine();
  MoveSecondItemToMachine();
  StartDelayedSpawn();
}

void TwoToOne_ProduceMachine::MoveSecondItemToMachine() { MoveLastItemToMachine(secondInput_ItemsHolder.get()); }

void TwoToOne_ProduceMachine::CheckToShowBars() {
  OneToOne_ProduceMachine::CheckToShowBars();
  if (secondInput_ItemsHolder && secondInput_ItemsHolder->IsEmpty() && secondInput_ProgressBar) secondInput_ProgressBar->Show();
}

void TwoToOne_ProduceMachine::CheckToHideBars() {
  OneToOne_ProduceMachine::CheckToHideBars();
  // One item is enough to hide the bar; the holder need not be full.
  if (secondInput_ItemsHolder && !secondInput_ItemsHolder->IsEmpty() && secondInput_ProgressBar) {
    secondInput_ProgressBar->Hide(true);
  }
}

bool TwoToOne_ProduceMachine::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  // The base's answer is ignored because the list itself decides: with the first input full and
  // room in the second, one task is added and the result is true. Tasks the caller had already put
  // in count as well.
  OneToOne_ProduceMachine::TryGetNeedItem(tasks);
  if (secondInput_ItemsHolder && !secondInput_ItemsHolder->IsFull()) {
    tasks.emplace_back(this, secondInput_ItemsHolder, secondInput_ItemType);
  }
  return !tasks.empty();
}

}  // namespace Core::Interactable
