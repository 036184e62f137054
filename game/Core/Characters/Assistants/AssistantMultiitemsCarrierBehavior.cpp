/*
 * Plans one trip past several sources, collects an item at each stop, then delivers the load.
 * CreateSpawnerOrder builds the stops, one per item, nearest first; PlanWalk visits them as a
 * coroutine and at the end calls StartNewTask, which delivers through UseItemAtHand. While
 * PlanWalk runs, isMoveToSpawnerOrder and isCanStartNewTask make StartNewTask return at once, so
 * events cannot start a second trip. Each removed item whose transfer completes leads back to
 * StartNewTask, which unloads the stack step by step.
 */
#include "game/Core/Characters/Assistants/AssistantMultiitemsCarrierBehavior.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_set>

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
using Self = AssistantMultiitemsCarrierBehavior;

namespace {

bool Wanted(const std::vector<ItemsCarrierTask>& queue, ItemType kind) {
  return std::any_of(queue.begin(), queue.end(), [kind](const ItemsCarrierTask& t) { return t.needItem == kind; });
}

const ItemsCarrierTask* FirstFor(const std::vector<ItemsCarrierTask>& queue, ItemType kind) {
  for (const auto& task : queue)
    if (task.needItem == kind) return &task;
  return nullptr;
}

// A destroyed source counts as empty, so the walk drops its stops the same way.
bool SourceEmpty(const Engine::Ptr<::Core::Interactions::IItemSpawner>& source) { return !source || source->IsEmpty(); }

}  // namespace

void Self::OnDestroy() {
  StopPlanWalkSubscription();
  CarrierBehaviorBase::OnDestroy();
}

void Self::StartNewTask() {
  if (!isCanStartNewTask || isMoveToSpawnerOrder) return;
  auto* holder = Holder();
  if (!holder) return;
  StopListeningForLastItem();
  delayedTaskTween.Kill();
  if (!holder->IsEmpty()) {
    UseItemAtHand();
    if (!isHasAutoClean || IsHasCurrentTask()) return;
  }
  SetCurrentTarget(CarrierParts::FirstWithRoom(needItemsPlaces));
  if (IsHasCurrentTask()) {
    Plan plan = CreateSpawnerOrder();
    // Cuts the far end of the sorted plan: five stops with three free slots keep the nearest
    // three. The max keeps a negative count from turning into a huge unsigned number.
    const size_t n = std::min(plan.size(), static_cast<size_t>(std::max(0, holder->FreeSlotCount())));
    plan.erase(plan.begin() + static_cast<std::ptrdiff_t>(n), plan.end());
    if (!plan.empty()) {
      MoveToItemSpawnerByOrder(plan);
      return;
    }
    SetCurrentTarget(nullptr);
  }
  ReturnToWaitPoint();
}

Self::Plan Self::CreateSpawnerOrder() {
  Plan plan;
  auto* holder = Holder();
  if (!holder) return plan;
  // Reserved slots are left out, because an item is already due there.
  int free = static_cast<int>(std::count_if(holder->slots.begin(), holder->slots.end(), [](const auto& slot) {
    return slot && slot->IsEmpty() && !slot->IsReserved();
  }));
  const Engine::Vector3 at = assistant ? assistant->transform()->position() : Engine::Vector3(0.0f);
  if (free >= 1) {
    // Remembers the items already planned, as the sources are scanned again until a pass adds
    // nothing.
    std::unordered_set<const Item*> planned;
    for (bool added = true; added && free > 0;) {
      added = false;
      for (const auto& source : allWorkSpawners) {
        auto* stock = source ? source->SpawnedItemsHolder() : nullptr;
        if (!stock || stock->IsEmpty()) continue;
        for (const auto& slot : stock->slots) {
          Item* item = slot ? slot->item.get() : nullptr;
          if (!item || planned.count(item)) continue;
          if (!Wanted(needItemsPlaces, item->Type()) || free < item->CellSize()) continue;
          planned.insert(item);
          // With cell counting on, four free slots take two items of size 2, and a third of size 1
          // no longer fits. With it off, each item costs one slot, though its size must still fit
          // what is free.
          free -= holder->IsCheckFreeCellCount() ? item->CellSize() : 1;
          Engine::Transform* point = source->AssistantPoint();
          plan.emplace_back(source, item->Type(), point ? CarrierParts::SqrDistance(at, point->position()) : 0.0f);
          added = true;
        }
      }
    }
  }
  // Carried items become stops without a source. They need no walk, but in Prune they use up a
  // task, so the trip does not fetch an item for a need the load already covers.
  for (const auto& item : holder->Items())
    if (item && Wanted(needItemsPlaces, item->Type())) plan.emplace_back(Engine::Ptr<IItemSpawner>(), item->Type(), 0.0f);
  // A stable sort keeps stops at equal distance, such as several items of one source, in the order
  // they were found.
  std::stable_sort(plan.begin(), plan.end(), [](const ItemSpawnerByDistancePart& a, const ItemSpawnerByDistancePart& b) {
    return a.sqrDistanceToSpawner < b.sqrDistanceToSpawner;
  });
  lastSpawnerOrder = plan;
  return plan;
}

// The point where a subclass can put something before the walk; the walk itself is in
// StartPlanWalk.
void Self::MoveToItemSpawnerByOrder(const Plan& plan) { StartPlanWalk(plan); }

void Self::StartPlanWalk(const Plan& plan) { StartCoroutine(PlanWalk(plan)); }

// Pairs each stop with one unmatched task of its kind and drops the rest. With tasks A, A, B, the
// plan A, A, A, B loses its third A. Earlier stops are matched first, so the later ones go.
void Self::Prune(Plan& plan) const {
  std::vector<bool> matched(needItemsPlaces.size(), false);
  std::erase_if(plan, [&](const ItemSpawnerByDistancePart& stop) {
    for (size_t i = 0; i < needItemsPlaces.size(); ++i)
      if (!matched[i] && needItemsPlaces[i].needItem == stop.needItem) {
        matched[i] = true;
        return false;
      }
    return true;
  });
}

void Self::StopPlanWalkSubscription() {
  // The id belongs to the holder that issued it, so that holder is remembered instead of asking
  // Holder() again; id 0 means nothing is attached.
  if (stopSubscription_ != 0 && stopHolder_) stopHolder_->OnItemAdded.Remove(stopSubscription_);
  stopSubscription_ = 0;
  stopHolder_ = {};
}

// Takes the plan by value, because the routine runs over many frames and shortens its own copy as
// it goes.
Engine::Routine Self::PlanWalk(Plan plan) {
  isMoveToSpawnerOrder = true;
  isCanStartNewTask = false;
  while (!plan.empty()) {
    // Repeated before every stop, since tasks can leave the queue while the assistant is walking.
    Prune(plan);
    if (plan.empty()) break;
    // A copy, because the plan is erased from while this stop is still in use.
    const ItemSpawnerByDistancePart stop = plan.front();
    // The stack must not take items while the assistant walks past other holders.
    SetItemsHolderNotWorked();
    // Set directly: the filter follows the stop, not the task.
    if (const ItemsCarrierTask* task = FirstFor(needItemsPlaces, stop.needItem)) currentTarget = *task;
    else currentTarget.reset();
    if (!stop.spanwer) {
      plan.erase(plan.begin());
      continue;
    }
    auto arrived = std::make_shared<bool>(false);
    if (auto* mover = assistant ? assistant->Mover() : nullptr)
      mover->MoveToTarget(stop.spanwer->AssistantPoint(), true, [arrived] { *arrived = true; }, true);
    bool abandoned = false;
    while (!*arrived) {
      co_await Engine::NextFrame{};
      // Checked every frame, so the walk turns to the next stop as soon as the source runs dry.
      // Further stops at that source are dropped the same way.
      if (SourceEmpty(stop.spanwer)) {
        plan.erase(plan.begin());
        abandoned = true;
        break;
      }
    }
    if (abandoned || SourceEmpty(stop.spanwer)) continue;
    auto* holder = Holder();
    // A full stack ends the trip early; the remaining stops are given up and the load is
    // delivered.
    if (!holder || holder->IsFull()) break;
    auto taken = std::make_shared<bool>(false);
    Engine::Ptr<Self> self(this);
    const ItemType kind = stop.needItem;
    // There is room for one subscription id; overwriting a live one would leave its handler on the
    // holder for good.
    StopPlanWalkSubscription();
    stopHolder_ = holder;
    // Attached before the stack starts working, so an item that arrives at once is still noticed.
    // The first item of the wanted kind switches the stack off again, which keeps one stop to one
    // item.
    stopSubscription_ = holder->OnItemAdded.Add(
        [self, taken, kind](ItemHolderBase* into, Item* item) {
          if (!self || !item || item->Type() != kind) return;
          self->StopPlanWalkSubscription();
          if (into) into->SetIsWork(false);
          *taken = true;
        },
        this);
    holder->SetItemsFilter(kind);
    holder->SetIsWork(true);
    abandoned = false;
    while (!*taken) {
      co_await Engine::NextFrame{};
      if (SourceEmpty(stop.spanwer)) {
        plan.erase(plan.begin());
        abandoned = true;
        break;
      }
    }
    // An abandoned stop's wait goes with it.
    if (abandoned) StopPlanWalkSubscription();
    if (abandoned || SourceEmpty(stop.spanwer)) continue;
    std::erase_if(plan, [](const ItemSpawnerByDistancePart& s) {
      return s.spanwer && (!s.spanwer->SpawnedItemsHolder() || !s.spanwer->SpawnedItemsHolder()->HasItem(s.needItem));
    });
    if (!plan.empty()) plan.erase(plan.begin());
  }
  if (auto* holder = Holder()) {
    // Closes the stack before delivery, so it picks up nothing more on the way.
    holder->SetItemsFilter(ItemType::None);
    holder->SetIsWork(false);
  }
  co_await Engine::WaitForSeconds{0.5f};
  // Both flags must be cleared before StartNewTask, which would otherwise return at its guard and
  // leave the assistant standing with its load.
  isMoveToSpawnerOrder = false;
  isCanStartNewTask = true;
  StartNewTask();
}

void Self::UseItemAtHand() {
  auto* holder = Holder();
  auto last = holder ? holder->GetLastItem() : Engine::Ptr<Item>();
  SetCurrentTarget(last ? FirstFor(needItemsPlaces, last->Type()) : nullptr);
  if (currentTarget && currentTarget->needPlace) {
    if (currentTarget->needItem != ItemType::None) MoveToTarget();
    else if (!isHasAutoClean) MoveToTrashCan();
    return;
  }
  // With auto clean the load is kept, and StartNewTask goes on to plan another trip with it in
  // hand.
  if (!isHasAutoClean) MoveToTrashCan();
}

// Goes on only after the item has reached another holder, and then 0.1 s later; a transfer lacking
// either holder, or a target whose holder is gone, starts nothing.
void Self::ItemsHolder_OnItemRemoved(ItemHolderBase*, Item* item) {
  Engine::Ptr<Self> self(this);
  CarrierParts::OnTransferEndOnce(item, *this, [self](const ITransferableBehavior::ItemTransferData& data) {
    if (!self || !self->currentTarget || !self->currentTarget->targetHolder || !data.fromHolder || !data.toHolder) return;
    Engine::Tweening::DOVirtual::DelayedCall(0.1f, [self] {
      if (self) self->StartNewTask();
    }, true).SetLink(*self);
  });
}

}  // namespace Core::Characters::Assistants
