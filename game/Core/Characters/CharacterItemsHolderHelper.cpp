#include "game/Core/Characters/CharacterItemsHolderHelper.h"

#include "game/Core/Characters/IItemHolderOwner.h"
#include "game/Core/Characters/Stats/ICarryingSlotCountStatValue.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"

namespace Core::Characters {

using ::Core::InteractableItems::ItemHolderBase;
using ::Core::InteractableItems::ItemSlot;

void CharacterItemsHolderHelper::Awake() {
  if (!IsExternalControll) Init();
}

void CharacterItemsHolderHelper::Start() { UpdateFromStat(); }

void CharacterItemsHolderHelper::OnDestroy() {
  if (subscribedStat) subscribedStat->OnStatUpdate.Remove(this, &CharacterItemsHolderHelper::Stat_OnStatUpdate);
}

void CharacterItemsHolderHelper::Init() {
  statOwner = GetComponent<IStatsOwner>();
  itemHolderOwner = GetComponent<IItemHolderOwner>();
  ICarryingSlotCountStatValue* view = nullptr;
  if (!statOwner || !statOwner->TryGetStats(view) || !view->CarryingSlotCountStat()) return;
  carryingSlotCountStat = view;
  UpdateFromStat();
  if (!subscribedStat) {
    subscribedStat = view->CarryingSlotCountStat();
    subscribedStat->OnStatUpdate.Add(this, &CharacterItemsHolderHelper::Stat_OnStatUpdate);
  }
}

void CharacterItemsHolderHelper::Stat_OnStatUpdate(::Core::StatsSystem::Stats::StatBase* /*stat*/) { UpdateFromStat(); }

void CharacterItemsHolderHelper::UpdateFromStat() {
  if (carryingSlotCountStat) UpdateSlotCount(static_cast<int>(carryingSlotCountStat->CarryingSlotCount()));
}

void CharacterItemsHolderHelper::UpdateSlotCount(int targetCount) {
  ItemHolderBase* holder = itemHolderOwner ? itemHolderOwner->ItemsHolder() : nullptr;
  if (!holder || targetCount < 0) return;
  auto& slots = holder->slots;
  while (static_cast<int>(slots.size()) > targetCount) {
    Engine::Ptr<ItemSlot> slot = slots.back();
    if (slot && slot->item) {
      Engine::Ptr<::Core::InteractableItems::Items::Item> item = slot->item;
      // Taken out while the slot is still listed, so the holder finds and clears it.
      holder->RemoveItem(item.get(), true, true, true);
      Engine::Ptr<::Core::InteractableItems::IDespawnableBehavior> despawnable;
      if (item && item->TryGetInteractableItemsBehavior(despawnable)) despawnable->Despawn();
    }
    slots.pop_back();
    if (slot) Engine::Object::Destroy(slot->gameObject());
  }
  while (static_cast<int>(slots.size()) < targetCount) {
    if (slots.empty() || !slots.front() || !itemSlotTemplate) {
      Engine::Log::Error("The carried stack of " + gameObject()->name() + " has no first slot or slot template to grow from.", this);
      return;
    }
    auto copy = Engine::Instantiate<ItemSlot>(itemSlotTemplate, slots.front()->transform()->parent());
    if (!copy) return;
    slots.push_back(copy);
  }
}

}  // namespace Core::Characters
