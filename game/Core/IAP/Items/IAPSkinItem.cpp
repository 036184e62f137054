#include "game/Core/IAP/Items/IAPSkinItem.h"

#include "engine/core/Log.h"
#include "game/Core/Skins/SkinPreset.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace Core::IAP {

void IAPSkinItem::Use() {
  if (!skinPreset) {
    Engine::Log::Error("<color=red>Something went wrong.. The skin item has no skin preset; no skin is granted.</color>", this);
    return;
  }
  auto* globalData = SavedLooks();
  if (!globalData) return;
  auto& save = *globalData->saveData;
  const std::string& id = skinPreset->uniqueID;
  save.playerEquippedSkin.SetValue(id);
  if (!save.playerOwnedSkins.Contains(id)) save.playerOwnedSkins.Add(id);
  PlayEquipFeedback();
}

}  // namespace Core::IAP
