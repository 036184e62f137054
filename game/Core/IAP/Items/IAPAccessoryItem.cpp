#include "game/Core/IAP/Items/IAPAccessoryItem.h"

#include "engine/core/Log.h"
#include "game/Core/Skins/AccessoriesData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace Core::IAP {

void IAPAccessoryItem::Use() {
  if (!data) {
    Engine::Log::Error("<color=red>Something went wrong.. The accessory item has no accessory; no accessory is granted.</color>", this);
    return;
  }
  auto* globalData = SavedLooks();
  if (!globalData) return;
  auto& save = *globalData->saveData;
  const std::string& id = data->uniqueID;
  if (!save.playerEquippedAccessories.Contains(id)) save.playerEquippedAccessories.Add(id);
  if (!save.playerOwnedAccessories.Contains(id)) save.playerOwnedAccessories.Add(id);
  PlayEquipFeedback();
}

}  // namespace Core::IAP
