#include "game/Core/UI/Wardrobe/Wardrobe_SkinPanel.h"

#include <algorithm>
#include <string>

#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/UI/UIProvider/Wardrobe_UIProvider.h"
#include "game/Core/UI/Wardrobe/Wardrobe_Item.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace Core::UI::Wardrobe {

PersonType Wardrobe_SkinPanel::SelectedPerson() const {
  return globalData ? globalData->saveData->selectedPerson.value() : PersonType::Male;
}

std::vector<PlayerSkinPreset*> Wardrobe_SkinPanel::PresetsOf(PersonType person) const {
  std::vector<PlayerSkinPreset*> presets;
  if (!allSkinsData) return presets;
  for (const auto& preset : allSkinsData->playerSkinPresets)
    if (preset && preset->characterType == person) presets.push_back(preset.get());
  return presets;
}

int Wardrobe_SkinPanel::EntriesCount() const {
  return static_cast<int>(std::max(PresetsOf(PersonType::Male).size(), PresetsOf(PersonType::Female).size()));
}

void Wardrobe_SkinPanel::Redraw() {
  if (!globalData) return;
  const PersonType person = SelectedPerson();
  auto presets = PresetsOf(person);
  const auto& owned = globalData->saveData->playerOwnedSkins;
  std::stable_partition(presets.begin(), presets.end(),
                        [&](const PlayerSkinPreset* preset) { return owned.Contains(preset->uniqueID); });
  std::vector<CellLook> looks;
  for (const PlayerSkinPreset* preset : presets) {
    looks.push_back({preset->uniqueID, preset->icon,
                     owned.Contains(preset->uniqueID) ? Wardrobe_ItemState::Unlocked : Wardrobe_ItemState::Locked});
  }
  RedrawCells(looks, person == PersonType::Male ? maleUnknownIcon : femaleUnknownIcon);
  SelectCurrentItem();
}

void Wardrobe_SkinPanel::SelectCurrentItem() {
  if (!globalData) return;
  const std::string& worn = globalData->saveData->playerEquippedSkin.value();
  SelectFirstCell([&](const std::string& id) { return id == worn; });
}

void Wardrobe_SkinPanel::Item_OnSelectButtonPressed(Wardrobe_Item* item) {
  Wardrobe_ItemsPanel::Item_OnSelectButtonPressed(item);
  // An empty cell names no skin; nothing reaches the wardrobe from it.
  if (!item || item->UniqueID().empty()) return;
  Providers::Wardrobe_UIProvider::Wardrobe_SkinChangeRequest.Invoke(item->UniqueID());
}

}  // namespace Core::UI::Wardrobe
