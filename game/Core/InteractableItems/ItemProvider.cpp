/*
 * Moves items between two holders with one looping routine per character in the area. Interact
 * picks the holders and the direction, and TransferRoutine then repeats check, flight, transfer
 * and pause until it is stopped or a holder is gone. InteractManual runs the same loop outside the
 * table, so its caller gets the only handle. The routines are started on CoroutineRunner, so
 * StopAllRoutines stops the recorded ones when this object is disabled or destroyed.
 */
#include "game/Core/InteractableItems/ItemProvider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/IItemHolderOwner.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemProviderFlight.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::InteractableItems {

using Core::Infrastructure::CoroutineRunner;

void ItemProvider::Awake() {
  routinesTable.clear();
  subscribedArea_ = interactableArea;
  if (!subscribedArea_) return;
  subscribedArea_->OnEnterArea.Add(this, &ItemProvider::InteractableArea_OnEnterArea);
  subscribedArea_->OnExitArea.Add(this, &ItemProvider::InteractableArea_OnExitArea);
}

void ItemProvider::OnDestroy() {
  StopAllRoutines();
  if (!subscribedArea_) return;
  subscribedArea_->OnEnterArea.Remove(this, &ItemProvider::InteractableArea_OnEnterArea);
  subscribedArea_->OnExitArea.Remove(this, &ItemProvider::InteractableArea_OnExitArea);
  subscribedArea_.reset();
}

// The table keeps its entries: the characters' exit events remove them.
void ItemProvider::OnDisable() { StopAllRoutines(); }

void ItemProvider::StopAllRoutines() {
  for (auto& [character, routine] : routinesTable) CoroutineRunner::StopRoutine(routine);
  for (auto& routine : animationRoutines) CoroutineRunner::StopRoutine(routine);
  animationRoutines.clear();
}

void ItemProvider::Init(ItemHolder* holder) { itemsHolder = holder; }

void ItemProvider::ChangeProviderType(InteractableItems::ProviderType type) {
  // Set before the event, so listeners that read the type already see the new one.
  providerType = type;
  OnProviderTypeChanged.Invoke(this, type);
}

void ItemProvider::Interact(Character* character) {
  if (!character) return;
  for (const auto& entry : routinesTable) {
    // A repeated enter for the same character must not start a second loop, which would move items
    // at twice the pace.
    if (entry.first.get() == character) return;
  }
  auto* owner = dynamic_cast<Core::Characters::IItemHolderOwner*>(character);
  if (!owner) return;
  ItemHolderBase* side = externItemsHolder ? externItemsHolder.get() : owner->ItemsHolder();
  if (!side) return;
  if (!itemsHolder) {
    Engine::Log::Warning("Items::Item provider " + gameObject()->name() + " has no holder; nothing moves.", this);
    return;
  }
  ItemHolderBase* source = side;
  ItemHolderBase* destination = itemsHolder.get();
  // Input runs from the character's side to the provider's holder; any other type, None included,
  // runs the other way.
  if (providerType != InteractableItems::ProviderType::Input) std::swap(source, destination);
  Engine::RoutineHandle routine = CoroutineRunner::StartRoutine(
      TransferRoutine(Engine::Ptr<ItemHolderBase>(source), Engine::Ptr<ItemHolderBase>(destination), false));
  routinesTable.emplace_back(Engine::Ptr<Character>(character), routine);
  OnInteractionStart.Invoke(character, source, destination);
}

void ItemProvider::StopInteract(Character* character) {
  auto it = std::find_if(routinesTable.begin(), routinesTable.end(),
                         [character](const auto& entry) { return entry.first.get() == character; });
  if (it == routinesTable.end()) return;
  // Only the transfer loop ends; a follow already under way stays in animationRoutines and goes
  // on.
  CoroutineRunner::StopRoutine(it->second);
  routinesTable.erase(it);
}

Engine::RoutineHandle ItemProvider::InteractManual(ItemHolderBase* source, ItemHolderBase* destination) {
  return CoroutineRunner::StartRoutine(
      TransferRoutine(Engine::Ptr<ItemHolderBase>(source), Engine::Ptr<ItemHolderBase>(destination), true));
}

// The holders are taken by Ptr and by value because the routine outlives the call; one destroyed
// during a pause ends the loop at the next check. When nothing can move, a manual run finishes
// while an area run asks again next frame.
Engine::Routine ItemProvider::TransferRoutine(Engine::Ptr<ItemHolderBase> source,
                                              Engine::Ptr<ItemHolderBase> destination, bool endWhenBlocked) {
  while (source && destination) {
    Engine::Ptr<Items::Item> item;
    if (IsCanInteract(source.get(), destination.get(), item)) {
      // The flight chooses its target while that cell is still empty, so it has to start before
      // the transfer fills it.
      AnimateItem(item.get(), destination.get());
      TransferItem(item.get(), source.get(), destination.get());
      // With the default times the pause of 0.3 is shorter than the jump of 0.2 plus the follow of
      // 0.3, so several items can be in the air.
      co_await Engine::WaitForSeconds{interactionDelay};
    } else {
      if (endWhenBlocked) co_return;
      co_await Engine::NextFrame{};
    }
  }
}

bool ItemProvider::IsCanInteract(ItemHolderBase* source, ItemHolderBase* destination, Engine::Ptr<Items::Item>& item) {
  item = nullptr;
  if (!source || !destination || source->IsEmpty()) return false;
  if (!IsWork() || !source->IsWork() || !destination->IsWork()) return false;
  if (!TryGetItem(source, destination, item)) return false;
  // Both questions raise holder events, so a blocked area transfer repeats them every frame. After
  // a refusal here the item stays set; only the return value tells whether it may move.
  if (destination->DetectIsFull(item.get())) return false;
  return destination->IsCanGetItem(item.get());
}

bool ItemProvider::TryGetItem(ItemHolderBase* source, ItemHolderBase* destination, Engine::Ptr<Items::Item>& item) const {
  // The destination's filter order decides before the source's own order: with two kinds listed,
  // available items of the first go before any of the second, even if the second lies later in the
  // source.
  for (::ItemType kind : destination->inputItemsFilter) {
    if (source->TryGetLastAvailableItem(kind, item, destination->excludedItemsFilter)) return true;
  }
  item = nullptr;
  return false;
}

void ItemProvider::AnimateItem(Items::Item* item, ItemHolderBase* destination) {
  if (!item || !destination) return;
  OnAnimationStart.Invoke(item);
  Engine::Ptr<ItemSlot> target = providerType == InteractableItems::ProviderType::Output
                                     ? GetTargetSlotInStack(destination)
                                     : destination->GetFirstEmptySlot();
  if (!target) {
    Engine::Log::Warning("Items::Item provider " + gameObject()->name() + " found no empty cell in " +
                             destination->gameObject()->name() + " for " + item->gameObject()->name() + ".",
                         this);
    return;
  }
  ItemFlight flight{jumpHeight, jumpDuration, jumpDistance, jumpCurve, followDuration, followCurve, followRotationCurve};
  // The callback may come after this provider is destroyed, so it holds a Ptr and checks it.
  Engine::Ptr<ItemProvider> self(this);
  FlyItemToSlot(item, target.get(), destination, flight, [self](const Engine::RoutineHandle& follow) {
    if (!self) return;
    auto& routines = self->animationRoutines;
    routines.erase(std::remove_if(routines.begin(), routines.end(),
                                  [](const Engine::RoutineHandle& r) { return !r.IsRunning(); }),
                   routines.end());
    routines.push_back(follow);
  });
}

void ItemProvider::TransferItem(Items::Item* item, ItemHolderBase* source, ItemHolderBase* destination) {
  TransferItemBetween(item, source, destination);
}

bool ItemProvider::IsCanMoveItem(const Items::Item* item, const ItemHolderBase* outputHolder) const {
  const ItemHolderBase* holder =
      providerType == InteractableItems::ProviderType::Output ? outputHolder : itemsHolder.get();
  // When the holder does not count cells the free space is INT_MAX and any size passes; when it
  // does, an item of size 3 is refused with 2 cells free.
  return item && holder && holder->FreeSpaceSize() >= item->CellSize();
}

bool ItemProvider::IsCanMoveItem(const std::vector<Engine::Ptr<Items::Item>>& items,
                                 const ItemHolderBase* outputHolder) const {
  // Sizes are not added up: with 3 free cells, two items of size 2 both pass. An empty list
  // passes, and a null item fails.
  return std::all_of(items.begin(), items.end(),
                     [&](const Engine::Ptr<Items::Item>& item) { return IsCanMoveItem(item.get(), outputHolder); });
}

Engine::Ptr<ItemSlot> ItemProvider::GetTargetSlot(const ItemHolderBase* holder) const {
  return holder ? holder->GetFirstEmptySlot() : nullptr;
}

Engine::Ptr<ItemSlot> ItemProvider::GetTargetSlotInStack(const ItemHolderBase* holder) const {
  if (!holder) return nullptr;
  Engine::Ptr<ItemSlot> empty = holder->GetFirstEmptySlot();
  if (empty && !holder->IsEmpty()) UpdateSlotsHeightOffset(holder, empty.get());
  return empty;
}

void ItemProvider::SetExternItemsHolder(ItemHolder* holder) { externItemsHolder = holder; }
void ItemProvider::ClearExternHolder() { externItemsHolder.reset(); }

void UpdateSlotsHeightOffset(const ItemHolderBase* holder, ItemSlot* emptySlot) {
  if (!holder || !emptySlot) return;
  Engine::Ptr<ItemSlot> last = holder->GetLastSlotWithItem();
  if (!last) return;
  Engine::Transform* cell = emptySlot->transform();
  // The world position is copied first and the lift is then added in local axes: from a local y of
  // 0.5, a height of 0.2 gives 0.7. In the other order the copy would wipe out the lift.
  cell->SetPosition(last->transform()->position());
  Engine::Transform* bounds = last->item ? last->item->Bounds() : nullptr;
  if (!bounds) {
    Engine::Log::Warning("Items::Item " + last->item->gameObject()->name() + " has no bounds; the next cell of " +
                             holder->gameObject()->name() + " is not raised.",
                         holder);
    return;
  }
  Engine::Vector3 local = cell->localPosition();
  local.y += bounds->localScale().y;
  cell->SetLocalPosition(local);
}

}  // namespace Core::InteractableItems
