#include "game/Core/Wardrobe/PlayerLook.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace Core::Wardrobe::PlayerLook {

void ApplySkin(Core::Characters::CharacterModel& model, const AllSkinsData& skins,
               const ::Infrastructure::Services::GlobalData& globalData, const Engine::Object* context) {
  const auto& save = *globalData.saveData;
  PlayerSkinPreset* preset = skins.GetPlayerSkinPreset(save.playerEquippedSkin.value(), save.selectedPerson.value());
  if (!preset) {
    Engine::Log::Error("No player skin '" + save.playerEquippedSkin.value() + "' for person " +
                           std::to_string(static_cast<int>(save.selectedPerson.value())),
                       context);
    return;
  }
  model.SetSkin(*preset);
}

void ApplyAccessories(Core::Characters::CharacterModel& model, const AllSkinsData& skins,
                      const ::Infrastructure::Services::GlobalData& globalData, const Engine::Object* context) {
  for (const auto& id : globalData.saveData->playerEquippedAccessories) {
    if (AccessoriesData* accessory = skins.GetAccessoriesData(id)) {
      model.SetAccessories(*accessory);
    } else {
      Engine::Log::Error("No accessory '" + id + "' is registered.", context);
    }
  }
}

}  // namespace Core::Wardrobe::PlayerLook
