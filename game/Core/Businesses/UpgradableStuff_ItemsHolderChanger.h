#pragma once
// Lays out an item holder's slots for the equipment's level and style whenever it is shown: adds
// slots the layout needs and moves each to its place, announcing both. Slots are never removed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/math/Quaternion.h"
#include "game/Core/Businesses/StyleType.h"

namespace Core::InteractableItems {
class ItemHolderBase;
class ItemSlot;
}  // namespace Core::InteractableItems

namespace Core {

class UpgradableStuff;

class UpgradableStuff_ItemsHolderChanger : public Engine::Behaviour {
 public:
  struct StuffUpgradeStyleData {
    StyleType style = StyleType::None;
    // Where the holder's slots stand, in slot order.
    std::vector<Engine::Ptr<Engine::Transform>> itemsSlots;
  };
  struct StuffUpgrade {
    int level = 0;
    std::vector<StuffUpgradeStyleData> styleSettings;
  };

  // The parents' equipment and holder when unset.
  Engine::Ptr<UpgradableStuff> upgradableStuff;
  Engine::Ptr<InteractableItems::ItemHolderBase> targetItemsHolder;
  // An object template carrying an ItemSlot.
  Engine::Template slotPrefab;
  std::vector<StuffUpgrade> stuffUpgrades;

  Engine::Event<InteractableItems::ItemSlot*> OnSlotAdded;
  Engine::Event<InteractableItems::ItemSlot*, Engine::Vector3, Engine::Quaternion> OnSlotMoved;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpgradableStuff_OnStuffDisplayed(bool shown);
  void Layout(const StuffUpgradeStyleData& data);

  Engine::Ptr<UpgradableStuff> subscribed;
};

}  // namespace Core
