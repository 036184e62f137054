/*
 * Keeps a carrier's queue of open carry tasks current and walks the carrier between places, bins
 * and its wait point. Init subscribes to the hands, the places and the sources, takes in the tasks
 * already open and ends with StartNewTask, which the derived kind supplies. After that, events
 * drive the work: a new need, a finished one, a wanted item spawning or an item leaving a watched
 * holder calls StartNewTask again, but only while IsHasCurrentTask is false. SetCurrentTarget
 * changes the target and the item filter of the hands together.
 */
#include "game/Core/Characters/Assistants/CarrierBehaviorBase.h"

#include <functional>
#include <utility>

#include "engine/core/Transform.h"
#include "game/Core/Characters/Assistants/Assistant.h"
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "game/Core/Characters/Assistants/CarrierParts.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/Interactions/IDeletedItemsPlace.h"
#include "game/Core/Interactions/IItemSpawner.h"

namespace Core::Characters::Assistants {

using Base = CarrierBehaviorBase;

Base::ItemHolderBase* Base::Holder() const { return assistant ? assistant->ItemsHolder() : nullptr; }

void Base::Init(Assistant* a, const std::vector<IAssistantInteractable*>& places,
                const std::vector<IItemSpawner*>& sources, const std::vector<IDeletedItemsPlace*>& trashCans,
                AssistantSpawner* s) {
  Store(a, places, s);
  if (auto* holder = Holder()) {
    // Remembered so that OnDestroy can unsubscribe from these very hands without asking the
    // assistant for them again.
    subscribedHolder_ = holder;
    holder->OnItemAvailable.Add(this, &Base::AssistantItemsHolder_OnItemAvailable);
    holder->OnItemRemoved.Add(this, &Base::ItemsHolder_OnItemRemoved);
    holder->OnDetectionCapacity.Add(this, &Base::ItemsHolder_OnDetectionCapacity);
    holder->OnDetectIsHolderFull.Add(this, &Base::ItemsHolder_OnDetectIsHolderFull);
  }
  allWorkPlaces.clear();
  allWorkSpawners.clear();
  allWorkTrashCan.clear();
  // A place that does not publish item needs fails the cast and is passed over.
  for (auto* place : places)
    if (auto* publisher = dynamic_cast<INeedInteraction_Item*>(place)) allWorkPlaces.emplace_back(publisher);
  for (auto* source : sources) allWorkSpawners.emplace_back(source);
  for (auto* bin : trashCans) allWorkTrashCan.emplace_back(bin);
  for (const auto& publisher : allWorkPlaces) {
    publisher->OnInteractionNeed_Item().Add(this, &Base::InteractablePlace_OnInteractionNeed_Item);
    publisher->OnInteractionComplete_Item().Add(this, &Base::InteractablePlace_OnInteractionComplete_Item);
    std::vector<ItemsCarrierTask> open;
    if (publisher->TryGetNeedItem(open)) needItemsPlaces.insert(needItemsPlaces.end(), open.begin(), open.end());
  }
  for (const auto& source : allWorkSpawners) source->OnItemSpawned().Add(this, &Base::Spawner_OnItemSpawned);
  // Has to come last, since the derived kind may pick from any of the lists filled above.
  StartNewTask();
}

void Base::OnDestroy() {
  delayedTaskTween.Kill();
  if (auto* holder = subscribedHolder_.get()) {
    holder->OnItemAvailable.Remove(this, &Base::AssistantItemsHolder_OnItemAvailable);
    holder->OnItemRemoved.Remove(this, &Base::ItemsHolder_OnItemRemoved);
    holder->OnDetectionCapacity.Remove(this, &Base::ItemsHolder_OnDetectionCapacity);
    holder->OnDetectIsHolderFull.Remove(this, &Base::ItemsHolder_OnDetectIsHolderFull);
    // Removed without looking at listensForLastItem_, as the carrier may be destroyed while on its
    // way to a bin.
    holder->OnLastItemRemoved.Remove(this, &Base::AssistantItemHolder_OnLastItemRemoved);
  }
  for (const auto& publisher : allWorkPlaces) {
    if (!publisher) continue;
    publisher->OnInteractionNeed_Item().Remove(this, &Base::InteractablePlace_OnInteractionNeed_Item);
    publisher->OnInteractionComplete_Item().Remove(this, &Base::InteractablePlace_OnInteractionComplete_Item);
  }
  for (const auto& source : allWorkSpawners)
    if (source) source->OnItemSpawned().Remove(this, &Base::Spawner_OnItemSpawned);
  // Tasks still queued may have a listener on their target holder; completed ones dropped theirs
  // on completion.
  for (const auto& task : needItemsPlaces)
    if (task.targetHolder) task.targetHolder->OnItemRemoved.Remove(this, &Base::TargetHolder_OnItemRemoved);
}

void Base::SetCurrentTarget(const ItemsCarrierTask* task) {
  // The task is copied first: it may live in the queue this call's caller changes next.
  if (task) currentTarget = *task;
  else currentTarget.reset();
  // Writing currentTarget directly would leave the hands filtering for the previous kind, so
  // changes belong in this method.
  if (auto* holder = Holder()) holder->SetItemsFilter(currentTarget ? currentTarget->needItem : ItemType::None);
}

// A target whose place is null or whose kind is None counts as no task, which lets the next event
// start a new one instead of leaving the carrier stuck on it.
bool Base::IsHasCurrentTask() const {
  return currentTarget && currentTarget->needPlace && currentTarget->needItem != ItemType::None;
}

void Base::SetItemsHolderWorked() {
  if (auto* holder = Holder()) holder->SetIsWork(true);
}

void Base::SetItemsHolderNotWorked() {
  if (auto* holder = Holder()) holder->SetIsWork(false);
}

void Base::Walk(Engine::Transform* point, bool workOnArrival) {
  // Comes before the checks, so a missing mover or point still leaves the hands switched off.
  SetItemsHolderNotWorked();
  auto* mover = assistant ? assistant->Mover() : nullptr;
  if (!mover || !point) return;
  // Stays empty for a walk to the wait point, so that arrival does not switch the hands back on.
  std::function<void()> arrived;
  if (workOnArrival) {
    Engine::Ptr<Base> self(this);
    arrived = [self] {
      if (self) self->SetItemsHolderWorked();
    };
  }
  mover->MoveToTarget(point, true, std::move(arrived), true);
}

void Base::MoveToTarget() {
  if (currentTarget && currentTarget->needPlace) Walk(currentTarget->needPlace->AssistantPoint(), true);
}

void Base::MoveToTrashCan() {
  IDeletedItemsPlace* bin = GetNearTrashCan();
  if (!bin) {
    ReturnToWaitPoint();
    return;
  }
  Walk(bin->AssistantPoint(), true);
  // The flag keeps it to one listener: two trips to a bin in a row, with the hands not yet
  // emptied, subscribe only once.
  if (auto* holder = Holder(); holder && !listensForLastItem_) {
    holder->OnLastItemRemoved.Add(this, &Base::AssistantItemHolder_OnLastItemRemoved);
    listensForLastItem_ = true;
  }
}

void Base::StopListeningForLastItem() {
  if (!listensForLastItem_) return;
  if (auto* holder = Holder()) holder->OnLastItemRemoved.Remove(this, &Base::AssistantItemHolder_OnLastItemRemoved);
  listensForLastItem_ = false;
}

// Without a spawner there is no point to walk to, and Walk then only switches the hands off.
void Base::ReturnToWaitPoint() { Walk(spawner ? spawner->transform() : nullptr, false); }

Base::IDeletedItemsPlace* Base::GetNearTrashCan() {
  return CarrierParts::NearestTrashCan(allWorkTrashCan, assistant ? assistant->transform()->position() : Engine::Vector3(0.0f));
}

void Base::InteractablePlace_OnInteractionNeed_Item(ItemsCarrierTask task) {
  if (task.targetHolder) task.targetHolder->OnItemRemoved.Add(this, &Base::TargetHolder_OnItemRemoved);
  // Queued before StartNewTask is called, so the derived kind can already find the new task.
  needItemsPlaces.push_back(task);
  if (!IsHasCurrentTask()) StartNewTask();
}

void Base::InteractablePlace_OnInteractionComplete_Item(ItemsCarrierTask task) {
  if (task.targetHolder) task.targetHolder->OnItemRemoved.Remove(this, &Base::TargetHolder_OnItemRemoved);
  // Cleared before the check below, or the finished task would still count as current and nothing
  // new would start. With A current and B queued, completing A clears the target and starts anew;
  // completing B only shortens the queue and leaves A running.
  if (currentTarget && *currentTarget == task) SetCurrentTarget(nullptr);
  CarrierParts::RemoveFirstEqual(needItemsPlaces, task);
  if (!IsHasCurrentTask()) StartNewTask();
}

void Base::Spawner_OnItemSpawned(IItemSpawner*, ItemType kind) {
  if (IsHasCurrentTask()) return;
  for (const auto& task : needItemsPlaces)
    if (task.needItem == kind) {
      // One match is enough, as StartNewTask makes its own choice. Returning at once also avoids
      // walking on through a queue that the call may have changed.
      StartNewTask();
      return;
    }
}

void Base::TargetHolder_OnItemRemoved(ItemHolderBase*, Item*) {
  if (!IsHasCurrentTask()) StartNewTask();
}

void Base::AssistantItemHolder_OnLastItemRemoved(ItemHolderBase* holder, Item*) {
  // Unsubscribes and clears the flag before StartNewTask, which may lead to another bin trip that
  // has to subscribe afresh.
  if (holder) holder->OnLastItemRemoved.Remove(this, &Base::AssistantItemHolder_OnLastItemRemoved);
  listensForLastItem_ = false;
  if (!IsHasCurrentTask()) StartNewTask();
}

void Base::AutoClean(Item* item) {
  auto* holder = Holder();
  if (!holder || holder->IsEmpty() || !isHasAutoClean || !item) return;
  // Only the first item held is compared. With kinds A and B in hand, in that order, an incoming A
  // drops nothing, while an incoming B empties the hands, the B already held included.
  auto first = holder->GetFirstItem();
  if (first && first->Type() != item->Type()) holder->RemoveAll();
}

void Base::ItemsHolder_OnDetectIsHolderFull(Item* item) { AutoClean(item); }

// Whether the item fits plays no part: a different kind clears the hands even when there is room
// left.
void Base::ItemsHolder_OnDetectionCapacity(Item* item, bool) { AutoClean(item); }

}  // namespace Core::Characters::Assistants
