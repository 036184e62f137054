#include "game/Core/Businesses/UpgradableStuff_ItemsHolderChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/InteractableItems/ItemSlot.h"

namespace Core {

using InteractableItems::ItemSlot;

void UpgradableStuff_ItemsHolderChanger::Awake() {
  if (!upgradableStuff) upgradableStuff = GetComponentInParent<UpgradableStuff>(true);
  if (!targetItemsHolder) targetItemsHolder = GetComponentInParent<InteractableItems::ItemHolderBase>(true);
  subscribed = upgradableStuff;
  if (subscribed) subscribed->onStuffDisplayed.Add(this, &UpgradableStuff_ItemsHolderChanger::UpgradableStuff_OnStuffDisplayed);
}

void UpgradableStuff_ItemsHolderChanger::OnDestroy() {
  if (subscribed) subscribed->onStuffDisplayed.Remove(this, &UpgradableStuff_ItemsHolderChanger::UpgradableStuff_OnStuffDisplayed);
  subscribed = nullptr;
}

void UpgradableStuff_ItemsHolderChanger::UpgradableStuff_OnStuffDisplayed(bool shown) {
  if (!shown || !subscribed || !subscribed->CurrentUpgrade() || !subscribed->CurrentSettings()) return;
  const int level = subscribed->CurrentUpgrade()->level;
  const StyleType style = subscribed->CurrentSettings()->style;
  for (const StuffUpgrade& upgrade : stuffUpgrades) {
    if (upgrade.level != level) continue;
    for (const StuffUpgradeStyleData& data : upgrade.styleSettings)
      if (data.style == style) {
        Layout(data);
        return;
      }
    return;
  }
}

void UpgradableStuff_ItemsHolderChanger::Layout(const StuffUpgradeStyleData& data) {
  auto* holder = targetItemsHolder.get();
  if (!holder) return;
  for (size_t i = 0; i < data.itemsSlots.size(); ++i) {
    if (holder->slots.size() < data.itemsSlots.size()) {
      // New slots go beside the existing ones, under the parent of one of them.
      if (holder->slots.empty()) {
        Engine::Log::Error("Items holder " + holder->gameObject()->name() + " has no slot to place new slots beside", this);
        return;
      }
      const auto& beside = holder->slots[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(holder->slots.size())))];
      Engine::Transform* parent = beside ? beside->transform()->parent() : nullptr;
      auto slot = Engine::Instantiate<ItemSlot>(slotPrefab, parent);
      if (!slot) {
        Engine::Log::Error("The slot template of " + gameObject()->name() + " carries no item slot", this);
        return;
      }
      holder->slots.push_back(slot);
      OnSlotAdded.Invoke(slot.get());
    }
    const auto& target = data.itemsSlots[i];
    ItemSlot* slot = holder->slots[i].get();
    if (!target || !slot) continue;
    const Engine::Vector3 position = target->position();
    const Engine::Quaternion rotation = target->rotation();
    slot->transform()->SetPosition(position);
    slot->transform()->SetRotation(rotation);
    OnSlotMoved.Invoke(slot, position, rotation);
  }
}

}  // namespace Core
