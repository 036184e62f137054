/*
 * Runs a one-item production cycle driven by the events of two stacks. An item added to the input,
 * or one removed from the output, calls TryToMoveItemsToMachine, which starts a cycle if the
 * machine is idle, has input and has room for the product. The cycle shrinks and consumes one
 * input item while a delayed call waits to run SpawnOutput, which frees the machine and tries the
 * next item. The same input events drive the progress bar and the carry task events.
 */
#include "game/Core/Interactable/OneToOne_ProduceMachine.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Core::Interactable {

using namespace Engine::Tweening;

OneToOne_ProduceMachine::ItemHolderBase* OneToOne_ProduceMachine::SpawnedItemsHolder() const {
  return output_ItemSpawner ? output_ItemSpawner->ItemsHolder().get() : nullptr;
}

const std::unordered_set<ItemType>& OneToOne_ProduceMachine::SpawnedItem() const {
  // The set is refilled on each call and returned by reference, so a caller that keeps the
  // reference sees later changes.
  spawnedItem_.clear();
  if (output_ItemSpawner) spawnedItem_.insert(output_ItemSpawner->ItemType());
  return spawnedItem_;
}

bool OneToOne_ProduceMachine::IsEmpty() const {
  auto* holder = SpawnedItemsHolder();
  // A machine without an output holder counts as empty.
  return !holder || holder->IsEmpty();
}

void OneToOne_ProduceMachine::Awake() {
  if (firstInput_ItemsHolder) firstInput_ItemsHolder->SetItemsFilter(firstInput_ItemType);
  CheckToShowBars();
}

void OneToOne_ProduceMachine::Subscribe() {
  // Makes a repeated call harmless: handlers are removed before they are added again.
  Unsubscribe();
  // The subscribed holders are remembered apart from the public fields, so Unsubscribe reaches the
  // right ones even if a field has been changed since.
  subscribedInput_ = firstInput_ItemsHolder;
  if (subscribedInput_) {
    subscribedInput_->OnItemAdded.Add(this, &OneToOne_ProduceMachine::ItemsHolder_OnItemAdded);
    subscribedInput_->OnItemRemoved.Add(this, &OneToOne_ProduceMachine::FirstInput_ItemsHolder_OnItemRemoved);
    subscribedInput_->OnLastItemRemoved.Add(this, &OneToOne_ProduceMachine::FirstInputHolder_OnLastItemRemoved);
  }
  subscribedOutput_ = SpawnedItemsHolder();
  if (subscribedOutput_) {
    subscribedOutput_->OnLastItemRemoved.Add(this, &OneToOne_ProduceMachine::ItemsSpawner_OnLastItemRemoved);
    subscribedOutput_->OnItemRemoved.Add(this, &OneToOne_ProduceMachine::ItemsSpawner_OnItemRemoved);
  }
}

void OneToOne_ProduceMachine::Unsubscribe() {
  if (subscribedInput_) {
    subscribedInput_->OnItemAdded.Remove(this, &OneToOne_ProduceMachine::ItemsHolder_OnItemAdded);
    subscribedInput_->OnItemRemoved.Remove(this, &OneToOne_ProduceMachine::FirstInput_ItemsHolder_OnItemRemoved);
    subscribedInput_->OnLastItemRemoved.Remove(this, &OneToOne_ProduceMachine::FirstInputHolder_OnLastItemRemoved);
  }
  if (subscribedOutput_) {
    subscribedOutput_->OnLastItemRemoved.Remove(this, &OneToOne_ProduceMachine::ItemsSpawner_OnLastItemRemoved);
    subscribedOutput_->OnItemRemoved.Remove(this, &OneToOne_ProduceMachine::ItemsSpawner_OnItemRemoved);
  }
  // Cleared so that a second call, as when OnDestroy follows OnDisable, finds nothing to remove.
  subscribedInput_ = nullptr;
  subscribedOutput_ = nullptr;
}

// ---- Handlers --------------------------------------------------------------------------------------

void OneToOne_ProduceMachine::ItemsHolder_OnItemAdded(ItemHolderBase* holder, Item* item) {
  CheckToHideBars();
  // Reset before the completion event, so its listeners already read None from NeedItem.
  needItem_ = ItemType::None;
  InvokeOnInteractionComplete_Item(holder, item);
  TryToMoveItemsToMachine();
}

void OneToOne_ProduceMachine::FirstInput_ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* /*item*/) {
  // A stack that is still full needs nothing, so no task is raised.
  if (!holder || holder->IsFull()) return;
  needItem_ = firstInput_ItemType;
  InvokeOnInteractionNeed_Item(holder);
}

void OneToOne_ProduceMachine::FirstInputHolder_OnLastItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  CheckToShowBars();
}

void OneToOne_ProduceMachine::SecondInputHolder_OnLastItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  CheckToShowBars();
}

void OneToOne_ProduceMachine::ItemsSpawner_OnLastItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  TryToMoveItemsToMachine();
}

// One product taken from a full output makes room, which may let a waiting input start.
void OneToOne_ProduceMachine::ItemsSpawner_OnItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  TryToMoveItemsToMachine();
}

// ---- Cycle -----------------------------------------------------------------------------------------

bool OneToOne_ProduceMachine::CheckToCanSpawn() {
  auto* output = SpawnedItemsHolder();
  return firstInput_ItemsHolder && !firstInput_ItemsHolder->IsEmpty() && output && !output->IsFull();
}

void OneToOne_ProduceMachine::TryToMoveItemsToMachine() {
  // Items added during a cycle just stay in the stack; SpawnOutput picks them up later.
  if (!CheckToCanSpawn() || isBusy) return;
  // Set before the item is touched, so an event raised on the way cannot start a second cycle.
  isBusy = true;
  MoveFirstItemToMachine();
  StartDelayedSpawn();
}

void OneToOne_ProduceMachine::StartDelayedSpawn() {
  Engine::Ptr<OneToOne_ProduceMachine> self = this;
  DOVirtual::DelayedCall(kProduceDelay, [self] {
    if (self) self->SpawnOutput();
  }, true).SetLink(*gameObject());
}

void OneToOne_ProduceMachine::MoveFirstItemToMachine() { MoveLastItemToMachine(firstInput_ItemsHolder.get()); }

// The item stays in its stack while it shrinks. At normal game speed it leaves after 0.5 s, before
// SpawnOutput at 0.6 s looks for the next one, so three items give products at about 0.6, 1.2 and
// 1.8 s.
void OneToOne_ProduceMachine::MoveLastItemToMachine(ItemHolder* holder) {
  if (!holder) return;
  auto item = holder->GetLastItem();
  if (!item) return;
  Engine::Ptr<ItemHolder> from = holder;
  DOScale(*item->transform(), 0.1f, kRemoveDuration).OnComplete([from, item] {
    // Someone may have taken the item on meanwhile; only this stack's own item is consumed.
    if (!from || !item || !from->SlotOf(item.get())) return;
    from->RemoveItem(item.get(), true, true, true);
    Recept_ProduceMachine::DespawnItemBehavior(item.get(), false);
  });
}

void OneToOne_ProduceMachine::SpawnOutput() {
  // Cleared first, since TryToMoveItemsToMachine refuses to run while busy. If a listener takes
  // the product at once and so starts the next cycle, the call below finds the machine busy and
  // returns.
  isBusy = false;
  if (output_ItemSpawner && output_ItemSpawner->SpawnItem(false)) InvokeOnItemSpawned();
  TryToMoveItemsToMachine();
}

// ---- Bars ------------------------------------------------------------------------------------------

void OneToOne_ProduceMachine::CheckToShowBars() {
  // Shown for an empty stack only; going from two items to one leaves the bar as it is.
  if (firstInput_ItemsHolder && firstInput_ItemsHolder->IsEmpty() && firstInput_ProgressBar) firstInput_ProgressBar->Show();
}

void OneToOne_ProduceMachine::CheckToHideBars() {
  if (firstInput_ItemsHolder && !firstInput_ItemsHolder->IsEmpty() && firstInput_ProgressBar) {
    firstInput_ProgressBar->Hide(true);
  }
}

// ---- Carry tasks -----------------------------------------------------------------------------------

bool OneToOne_ProduceMachine::TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) {
  // The caller's old tasks are dropped. A stack with room gives one task however many items it
  // lacks, and a full one gives none and false.
  tasks.clear();
  if (firstInput_ItemsHolder && !firstInput_ItemsHolder->IsFull()) {
    tasks.emplace_back(this, firstInput_ItemsHolder, firstInput_ItemType);
  }
  return !tasks.empty();
}

void OneToOne_ProduceMachine::InvokeOnItemSpawned() {
  const ItemType kind = output_ItemSpawner ? output_ItemSpawner->ItemType() : ItemType::None;
  onItemSpawned_.Invoke(this, kind);
}

void OneToOne_ProduceMachine::InvokeOnInteractionNeed_Item(ItemHolderBase* holder) {
  // The task is built only when someone listens.
  if (!onInteractionNeed_Item_.Empty()) onInteractionNeed_Item_.Invoke(ItemsCarrierTask(this, holder, needItem_));
}

void OneToOne_ProduceMachine::InvokeOnInteractionComplete_Item(ItemHolderBase* holder, Item* item) {
  if (onInteractionComplete_Item_.Empty()) return;
  onInteractionComplete_Item_.Invoke(ItemsCarrierTask(this, holder, item ? item->Type() : ItemType::None));
}

}  // namespace Core::Interactable
