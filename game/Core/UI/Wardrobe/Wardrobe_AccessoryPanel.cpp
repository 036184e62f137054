#include "game/Core/UI/Wardrobe/Wardrobe_AccessoryPanel.h"

#include <algorithm>
#include <vector>

#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/UI/UIProvider/Wardrobe_UIProvider.h"
#include "game/Core/UI/Wardrobe/Wardrobe_Item.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace Core::UI::Wardrobe {

int Wardrobe_AccessoryPanel::EntriesCount() const {
  return allSkinsData ? static_cast<int>(allSkinsData->accessoriesData.size()) : 0;
}

void Wardrobe_AccessoryPanel::Redraw() {
  if (!globalData || !allSkinsData) return;
  const auto& owned = globalData->saveData->playerOwnedAccessories;
  std::vector<AccessoriesData*> accessories;
  for (const auto& accessory : allSkinsData->accessoriesData)
    if (accessory) accessories.push_back(accessory.get());
  std::stable_partition(accessories.begin(), accessories.end(),
                        [&](const AccessoriesData* accessory) { return !owned.Contains(accessory->uniqueID); });
  std::vector<CellLook> looks;
  for (size_t i = 0; i < accessories.size(); ++i) {
    const bool free = i == 0 || owned.Contains(accessories[i]->uniqueID);
    looks.push_back({accessories[i]->uniqueID, accessories[i]->icon, free ? Wardrobe_ItemState::Unlocked : Wardrobe_ItemState::Locked});
  }
  RedrawCells(looks, unknownIcon);
  SelectCurrentItem();
}

void Wardrobe_AccessoryPanel::SelectCurrentItem() {
  if (!globalData) return;
  const auto& worn = globalData->saveData->playerEquippedAccessories;
  SelectFirstCell([&](const std::string& id) { return worn.Contains(id); });
}

void Wardrobe_AccessoryPanel::Item_OnSelectButtonPressed(Wardrobe_Item* item) {
  Wardrobe_ItemsPanel::Item_OnSelectButtonPressed(item);
  if (!item || item->UniqueID().empty()) return;
  Providers::Wardrobe_UIProvider::Wardrobe_AccessoryChangeRequest.Invoke(item->UniqueID());
}

}  // namespace Core::UI::Wardrobe
