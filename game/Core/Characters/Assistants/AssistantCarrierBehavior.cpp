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

AssistantCarrierBehavior::ItemHolderBase* AssistantCarrierBehavior::Holder() const {
  return assistant ? assistant->ItemsHolder() : nullptr;
}

void AssistantCarrierBehavior::Init(Assistant* a, const std::vector<IAssistantInteractable*>& places,
                                    const std::vector<IItemSpawner*>& sources,
                                    const std::vector<IDeletedItemsPlace*>& trashCans, AssistantSpawner* s) {
  Store(a, places, s);
  if (auto* holder = Holder()) {
    subscribedHolder_ = holder;
    holder->OnItemAvailable.Add(this, &AssistantCarrierBehavior::AssistantItemsHolder_OnItemAvailable);
    holder->OnItemRemoved.Add(this, &AssistantCarrierBehavior::ItemsHolder_OnItemRemoved);
    holder->OnDetectionCapacity.Add(this, &AssistantCarrierBehavior::ItemsHolder_OnDetectionCapacity);
    holder->OnDetectIsHolderFull.Add(this, &AssistantCarrierBehavior::ItemsHolder_OnDetectIsHolderFull);
  }
  allWorkPlaces.clear();
  allWorkSpawners.clear();
  allWorkTrashCan.clear();
  for (auto* place : places)
    if (auto* publisher = dynamic_cast<INeedInteraction_Item*>(place)) allWorkPlaces.emplace_back(publisher);
  for (auto* source : sources) allWorkSpawners.emplace_back(source);
  for (auto* bin : trashCans) allWorkTrashCan.emplace_back(bin);
  for (const auto& publisher : allWorkPlaces) {
    publisher->OnInteractionNeed_Item().Add(this, &AssistantCarrierBehavior::InteractablePlace_OnInteractionNeed_Item);
    publisher->OnInteractionComplete_Item().Add(this, &AssistantCarrierBehavior::InteractablePlace_OnInteractionComplete_Item);
    std::vector<ItemsCarrierTask> open;
    if (publisher->TryGetNeedItem(open)) needItemsPlaces.insert(needItemsPlaces.end(), open.begin(), open.end());
  }
  for (const auto& source : allWorkSpawners) source->OnItemSpawned().Add(this, &AssistantCarrierBehavior::Spawner_OnItemSpawned);
  StartNewTask();
}

void AssistantCarrierBehavior::OnDestroy() {
  delayedTaskTween.Kill();
  if (auto* holder = subscribedHolder_.get()) {
    holder->OnItemAvailable.Remove(this, &AssistantCarrierBehavior::AssistantItemsHolder_OnItemAvailable);
    holder->OnItemRemoved.Remove(this, &AssistantCarrierBehavior::ItemsHolder_OnItemRemoved);
    holder->OnDetectionCapacity.Remove(this, &AssistantCarrierBehavior::ItemsHolder_OnDetectionCapacity);
    holder->OnDetectIsHolderFull.Remove(this, &AssistantCarrierBehavior::ItemsHolder_OnDetectIsHolderFull);
    holder->OnLastItemRemoved.Remove(this, &AssistantCarrierBehavior::AssistantItemHolder_OnLastItemRemoved);
  }
  UnsubscribeCurrentSpawner();
  for (const auto& publisher : allWorkPlaces) {
    if (!publisher) continue;
    publisher->OnInteractionNeed_Item().Remove(this, &AssistantCarrierBehavior::InteractablePlace_OnInteractionNeed_Item);
    publisher->OnInteractionComplete_Item().Remove(this, &AssistantCarrierBehavior::InteractablePlace_OnInteractionComplete_Item);
  }
  for (const auto& source : allWorkSpawners)
    if (source) source->OnItemSpawned().Remove(this, &AssistantCarrierBehavior::Spawner_OnItemSpawned);
  for (const auto& task : needItemsPlaces)
    if (task.targetHolder) task.targetHolder->OnItemRemoved.Remove(this, &AssistantCarrierBehavior::TargetHolder_OnItemRemoved);
}

void AssistantCarrierBehavior::SetCurrentTarget(const ItemsCarrierTask* task) {
  // The task is copied first: it may live in the queue this call's caller changes next.
  if (task) currentTarget = *task;
  else currentTarget.reset();
  if (auto* holder = Holder()) holder->SetItemsFilter(currentTarget ? currentTarget->needItem : ItemType::None);
}

bool AssistantCarrierBehavior::IsHasCurrentTask() const {
  return currentTarget && currentTarget->needPlace && currentTarget->needItem != ItemType::None;
}

void AssistantCarrierBehavior::StartNewTask() {
  auto* holder = Holder();
  if (!holder) return;
  if (listensForLastItem_) {
    holder->OnLastItemRemoved.Remove(this, &AssistantCarrierBehavior::AssistantItemHolder_OnLastItemRemoved);
    listensForLastItem_ = false;
  }
  delayedTaskTween.Kill();
  if (!holder->IsEmpty()) {
    UseItemAtHand();
    if (!isHasAutoClean || IsHasCurrentTask()) return;
  }
  SetCurrentTarget(CarrierParts::FirstWithRoom(needItemsPlaces));
  if (IsHasCurrentTask()) {
    const ItemType kind = currentTarget->needItem;
    if (FindNearestItemSpawner(kind)) {
      MoveToItemSpawner();
      return;
    }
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

void AssistantCarrierBehavior::SetItemsHolderWorked() {
  if (auto* holder = Holder()) holder->SetIsWork(true);
}

void AssistantCarrierBehavior::SetItemsHolderNotWorked() {
  if (auto* holder = Holder()) holder->SetIsWork(false);
}

void AssistantCarrierBehavior::Walk(Engine::Transform* point, bool workOnArrival) {
  SetItemsHolderNotWorked();
  auto* mover = assistant ? assistant->Mover() : nullptr;
  if (!mover || !point) return;
  std::function<void()> arrived;
  if (workOnArrival) {
    Engine::Ptr<AssistantCarrierBehavior> self(this);
    arrived = [self] {
      if (self) self->SetItemsHolderWorked();
    };
  }
  mover->MoveToTarget(point, true, std::move(arrived), true);
}

void AssistantCarrierBehavior::MoveToItemSpawner() {
  if (!currentSpawner) return;
  if (auto* source = currentSpawner->SpawnedItemsHolder()) {
    subscribedSpawnerHolder_ = source;
    source->OnLastItemRemoved.Add(this, &AssistantCarrierBehavior::CurrentSpawner_OnLastItemRemoved);
  }
  Walk(currentSpawner->AssistantPoint(), true);
}

void AssistantCarrierBehavior::MoveToTarget() {
  if (!currentTarget || !currentTarget->needPlace) return;
  Walk(currentTarget->needPlace->AssistantPoint(), true);
}

void AssistantCarrierBehavior::MoveToTrashCan() {
  IDeletedItemsPlace* bin = GetNearTrashCan();
  if (!bin) {
    ReturnToWaitPoint();
    return;
  }
  Walk(bin->AssistantPoint(), true);
  if (auto* holder = Holder(); holder && !listensForLastItem_) {
    holder->OnLastItemRemoved.Add(this, &AssistantCarrierBehavior::AssistantItemHolder_OnLastItemRemoved);
    listensForLastItem_ = true;
  }
}

void AssistantCarrierBehavior::ReturnToWaitPoint() { Walk(spawner ? spawner->transform() : nullptr, false); }

void AssistantCarrierBehavior::UnsubscribeCurrentSpawner() {
  if (auto* source = subscribedSpawnerHolder_.get())
    source->OnLastItemRemoved.Remove(this, &AssistantCarrierBehavior::CurrentSpawner_OnLastItemRemoved);
  subscribedSpawnerHolder_ = {};
}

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
    if (d < best) {
      best = d;
      currentSpawner = source;
    }
  }
  return static_cast<bool>(currentSpawner);
}

AssistantCarrierBehavior::IDeletedItemsPlace* AssistantCarrierBehavior::GetNearTrashCan() {
  UnsubscribeCurrentSpawner();
  return CarrierParts::NearestTrashCan(allWorkTrashCan, assistant ? assistant->transform()->position() : Engine::Vector3(0.0f));
}

void AssistantCarrierBehavior::InteractablePlace_OnInteractionNeed_Item(ItemsCarrierTask task) {
  if (task.targetHolder) task.targetHolder->OnItemRemoved.Add(this, &AssistantCarrierBehavior::TargetHolder_OnItemRemoved);
  needItemsPlaces.push_back(task);
  if (!IsHasCurrentTask()) StartNewTask();
}

void AssistantCarrierBehavior::InteractablePlace_OnInteractionComplete_Item(ItemsCarrierTask task) {
  if (task.targetHolder) task.targetHolder->OnItemRemoved.Remove(this, &AssistantCarrierBehavior::TargetHolder_OnItemRemoved);
  if (currentTarget && *currentTarget == task) SetCurrentTarget(nullptr);
  CarrierParts::RemoveFirstEqual(needItemsPlaces, task);
  if (!IsHasCurrentTask()) StartNewTask();
}

void AssistantCarrierBehavior::Spawner_OnItemSpawned(IItemSpawner*, ItemType kind) {
  if (IsHasCurrentTask()) return;
  for (const auto& task : needItemsPlaces)
    if (task.needItem == kind) {
      StartNewTask();
      return;
    }
}

void AssistantCarrierBehavior::TargetHolder_OnItemRemoved(ItemHolderBase*, Item*) {
  if (!IsHasCurrentTask()) StartNewTask();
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
  CarrierParts::OnTransferEndOnce(item, *this, [self](const ITransferableBehavior::ItemTransferData& data) {
    if (self && self->currentTarget && self->currentTarget->targetHolder && data.fromHolder && data.toHolder)
      self->StartNewTask();
  });
}

void AssistantCarrierBehavior::CurrentSpawner_OnLastItemRemoved(ItemHolderBase* holder, Item* item) {
  if (holder) holder->OnLastItemRemoved.Remove(this, &AssistantCarrierBehavior::CurrentSpawner_OnLastItemRemoved);
  if (subscribedSpawnerHolder_ == holder) subscribedSpawnerHolder_ = {};
  Engine::Ptr<AssistantCarrierBehavior> self(this);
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

void AssistantCarrierBehavior::AssistantItemHolder_OnLastItemRemoved(ItemHolderBase* holder, Item*) {
  if (holder) holder->OnLastItemRemoved.Remove(this, &AssistantCarrierBehavior::AssistantItemHolder_OnLastItemRemoved);
  listensForLastItem_ = false;
  if (!IsHasCurrentTask()) StartNewTask();
}

void AssistantCarrierBehavior::AutoClean(Item* item) {
  auto* holder = Holder();
  if (!holder || holder->IsEmpty() || !isHasAutoClean || !item) return;
  auto first = holder->GetFirstItem();
  if (first && first->Type() != item->Type()) holder->RemoveAll();
}

void AssistantCarrierBehavior::ItemsHolder_OnDetectIsHolderFull(Item* item) { AutoClean(item); }

void AssistantCarrierBehavior::ItemsHolder_OnDetectionCapacity(Item* item, bool) { AutoClean(item); }

}  // namespace Core::Characters::Assistants
