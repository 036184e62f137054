/*
 * Indexes the authored skin parts and accessories into two maps and answers lookups from them.
 * OnServiceCreated must run before GetSkinData or GetAccessoriesData can find anything, while
 * player presets are searched directly in their list.
 */
#include "game/Core/Skins/AllSkinsData.h"

std::string AllSkinsData::KeyOf(const MeshData& data) {
  if (!data.meshUniqueName.empty() || !data.mesh) return data.meshUniqueName;
  return data.mesh->name();
}

void AllSkinsData::OnServiceCreated() {
  skinDataMap.clear();
  accessoriesDataMap.clear();
  for (const auto& part : skinsPartData) {
    if (!part) continue;
    // emplace leaves an existing key alone, so the first entry in authored order wins.
    if (!skinDataMap.emplace(KeyOf(*part), part).second) {
      Engine::Log::Error("Skin part data '" + KeyOf(*part) + "' is registered twice; the first one counts.", this);
    }
  }
  for (const auto& accessory : accessoriesData) {
    if (!accessory) continue;
    if (!accessoriesDataMap.emplace(accessory->uniqueID, accessory).second) {
      Engine::Log::Error("Accessory '" + accessory->uniqueID + "' is registered twice; the first one counts.", this);
    }
  }
}

SkinData AllSkinsData::GetSkinData(const SkinPreset& preset) const {
  SkinData result;
  for (const auto& part : preset.skinParts) {
    SkinPartData* variant = part.GetSkinPartData();
    if (!variant) continue;
    // A variant whose key is not registered is left out of the result. When two parts resolve to
    // the same kind, the later one replaces the earlier.
    auto it = skinDataMap.find(KeyOf(*variant));
    if (it != skinDataMap.end()) result.Add(it->second.get());
  }
  return result;
}

PlayerSkinPreset* AllSkinsData::GetPlayerSkinPreset(const std::string& uniqueID, PersonType personType) const {
  for (const auto& preset : playerSkinPresets) {
    // Both must match, so one id can serve several persons.
    if (preset && preset->uniqueID == uniqueID && preset->characterType == personType) return preset.get();
  }
  return nullptr;
}

AccessoriesData* AllSkinsData::GetAccessoriesData(const std::string& accessoriesID) const {
  auto it = accessoriesDataMap.find(accessoriesID);
  return it == accessoriesDataMap.end() ? nullptr : it->second.get();
}
