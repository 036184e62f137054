/*
 * Turns the queue of carry tasks into one trip at a time. StartNewTask is the hub: with a load it
 * tries to deliver, otherwise it picks a task and a stocked source and walks there. Events on the
 * carried stack and on the source then call back into it or on to the target. The source's holder
 * is listened to only during a trip, and the listener has to come off before another source is
 * chosen, so FindNearestItemSpawner drops it first.
 */
#include "game/Core/Characters/Assistants/AssistantCarrierBehavior.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Assistants/Assistant.h"
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "game/Core/Characters/Assistants/CarrierParts.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/Interactions/IDeletedItemsPlace.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"

namespace Core::Characters::Assistants {

using ::Core::InteractableItems::ITransferableBehavior;

using CarrierParts::HasRoom;
using CarrierParts::SqrDistance;

void AssistantCarrierBehavior::OnDestroy() {
  UnsubscribeCurrentSpawner();
  CarrierBehaviorBase::OnDestroy();
}

void AssistantCarrierBehavior::StartNewTask() {
  auto* holder = Holder();
  if (!holder) return;
  StopListeningForLastItem();
  // A retry still pending from an earlier call would otherwise choose again in the middle of the
  // new trip.
  delayedTaskTween.Kill();
  if (!holder->IsEmpty()) {
    UseItemAtHand();
    // With auto clean and no task for the load, UseItemAtHand has started no walk, so control goes
    // on to fetch something else.
    if (!isHasAutoClean || IsHasCurrentTask()) return;
  }
  SetCurrentTarget(CarrierParts::FirstWithRoom(needItemsPlaces));
  if (IsHasCurrentTask()) {
    const ItemType kind = currentTarget->needItem;
    if (FindNearestItemSpawner(kind)) {
      MoveToItemSpawner();
      return;
    }
    // No source stocks this kind, so its tasks go to the back. If another queued kind is stocked,
    // a retry follows in 0.1 s and meets the other kinds first; if none is, the target is cleared
    // and the assistant goes back to wait.
    RotateQueue(kind);
    for (const auto& task : needItemsPlaces) {
      if (!FindNearestItemSpawner(task.needItem)) continue;
      Engine::Ptr<AssistantCarrierBehavior> self(this);
      delayedTaskTween = Engine::Tweening::DOVirtual::DelayedCall(0.1f, [self] {
        if (self) self->StartNewTask();
      });
      delayedTaskTween.SetLink(*this);
      return;
    }
    SetCurrentTarget(nullptr);
  }
  ReturnToWaitPoint();
}

void AssistantCarrierBehavior::RotateQueue(ItemType kind) {
  std::vector<ItemsCarrierTask> moved;
  // Both parts keep their order: with kind A, the queue A, B, A, C becomes B, C, A, A.
  for (const auto& task : needItemsPlaces)
    if (task.needItem == kind) moved.push_back(task);
  std::erase_if(needItemsPlaces, [kind](const ItemsCarrierTask& task) { return task.needItem == kind; });
  needItemsPlaces.insert(needItemsPlaces.end(), moved.begin(), moved.end());
}

void AssistantCarrierBehavior::UseItemAtHand() {
  auto* holder = Holder();
  auto last = holder ? holder->GetLastItem() : Engine::Ptr<Item>();
  const ItemsCarrierTask* found = nullptr;
  if (last)
    for (const auto& task : needItemsPlaces)
      if (task.needItem == last->Type() && HasRoom(task)) {
        // Points into the queue, so it has to be handed to SetCurrentTarget before the queue
        // changes.
        found = &task;
        break;
      }
  SetCurrentTarget(found);
  if (currentTarget && currentTarget->needPlace) {
    if (currentTarget->needItem != ItemType::None) MoveToTarget();
    else if (!isHasAutoClean) MoveToTrashCan();
    return;
  }
  if (!isHasAutoClean) MoveToTrashCan();
}

void AssistantCarrierBehavior::MoveToItemSpawner() {
  if (!currentSpawner) return;
  if (auto* source = currentSpawner->SpawnedItemsHolder()) {
    // Remembered apart from currentSpawner, so the handler comes off the holder it was added to
    // even after another source is chosen.
    subscribedSpawnerHolder_ = source;
    source->OnLastItemRemoved.Add(this, &AssistantCarrierBehavior::CurrentSpawner_OnLastItemRemoved);
  }
  Walk(currentSpawner->AssistantPoint(), true);
}

void AssistantCarrierBehavior::UnsubscribeCurrentSpawner() {
  if (auto* source = subscribedSpawnerHolder_.get())
    source->OnLastItemRemoved.Remove(this, &AssistantCarrierBehavior::CurrentSpawner_OnLastItemRemoved);
  subscribedSpawnerHolder_ = {};
}

// Leaves the choice in currentSpawner, which stays empty when no source with an assistant point
// holds the kind.
bool AssistantCarrierBehavior::FindNearestItemSpawner(ItemType itemType) {
  UnsubscribeCurrentSpawner();
  currentSpawner = {};
  const Engine::Vector3 at = assistant ? assistant->transform()->position() : Engine::Vector3(0.0f);
  float best = std::numeric_limits<float>::max();
  for (const auto& source : allWorkSpawners) {
    if (!source || !source->SpawnedItemsHolder() || !source->SpawnedItemsHolder()->HasItem(itemType)) continue;
    Engine::Transform* point = source->AssistantPoint();
    if (!point) continue;
    const float d = SqrDistance(at, point->position());
    // The strict comparison keeps the earlier source on a tie: distances 9, 4, 4 select the second
    // source.
    if (d < best) {
      best = d;
      currentSpawner = source;
    }
  }
  return static_cast<bool>(currentSpawner);
}

AssistantCarrierBehavior::IDeletedItemsPlace* AssistantCarrierBehavior::GetNearTrashCan() {
  // Without this, the old source running empty would start a new task while the assistant is on
  // its way to the bin.
  UnsubscribeCurrentSpawner();
  return CarrierBehaviorBase::GetNearTrashCan();
}

void AssistantCarrierBehavior::AssistantItemsHolder_OnItemAvailable(ItemHolderBase*, Item* item) {
  if (!IsHasCurrentTask()) {
    ReturnToWaitPoint();
    return;
  }
  if (item && item->Type() == currentTarget->needItem) MoveToTarget();
  else StartNewTask();
}

void AssistantCarrierBehavior::ItemsHolder_OnItemRemoved(ItemHolderBase*, Item* item) {
  Engine::Ptr<AssistantCarrierBehavior> self(this);
  // The next task waits for the transfer to end, and starts only if the item went from one holder
  // to another while the target still has its holder.
  CarrierParts::OnTransferEndOnce(item, *this, [self](const ITransferableBehavior::ItemTransferData& data) {
    if (self && self->currentTarget && self->currentTarget->targetHolder && data.fromHolder && data.toHolder)
      self->StartNewTask();
  });
}

void AssistantCarrierBehavior::CurrentSpawner_OnLastItemRemoved(ItemHolderBase* holder, Item* item) {
  if (holder) holder->OnLastItemRemoved.Remove(this, &AssistantCarrierBehavior::CurrentSpawner_OnLastItemRemoved);
  if (subscribedSpawnerHolder_ == holder) subscribedSpawnerHolder_ = {};
  Engine::Ptr<AssistantCarrierBehavior> self(this);
  // Only the address is kept, for comparison with the item in hand after the delay; it is not
  // dereferenced, so the item may be gone by then.
  const Item* raw = item;
  Engine::Tweening::DOVirtual::DelayedCall(
      0.1f,
      [self, raw] {
        if (!self) return;
        auto* hands = self->Holder();
        auto last = hands ? hands->GetLastItem() : Engine::Ptr<Item>();
        // Somebody else took the source's last item: choose again.
        if (last.get() != raw) self->StartNewTask();
      },
      true)
      .SetLink(*this);
}

}  // namespace Core::Characters::Assistants
