/*
 * Reads the equipped skin and the selected person from the save, asks the skin data for the preset
 * of that pair and shows its icon. In automatic mode both values are watched while the component
 * is enabled, and either change leads to the same UpdateIcon.
 */
#include "game/Core/UI/IconChanger/IconChangerBySkinType.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

using ::Infrastructure::Services::GlobalData;
using ::Infrastructure::Services::Service;

void IconChangerBySkinType::Awake() {
  // Both services are optional; if one is missing its pointer stays null and UpdateIcon returns
  // early.
  if (Service::Has<GlobalData>()) globalData = Engine::Ptr<GlobalData>(Service::Get<GlobalData>());
  if (Service::Has<AllSkinsData>()) allSkinsData = Engine::Ptr<AllSkinsData>(Service::Get<AllSkinsData>());
}

void IconChangerBySkinType::OnEnable() {
  // Manual mode skips the first icon as well as the subscriptions, so the owner must call
  // UpdateIcon itself.
  if (isManualUpdate || !globalData) return;
  auto& save = *globalData->saveData;
  // The delivered value is ignored because the icon depends on skin and person together;
  // UpdateIcon reads both afresh.
  skin_ = save.playerEquippedSkin.OnValueChanged.Add([this](std::string) { UpdateIcon(); }, this);
  person_ = save.selectedPerson.OnValueChanged.Add([this](PersonType) { UpdateIcon(); }, this);
  UpdateIcon();
}

void IconChangerBySkinType::OnDisable() {
  if (globalData) {
    auto& save = *globalData->saveData;
    save.playerEquippedSkin.OnValueChanged.Remove(skin_);
    save.selectedPerson.OnValueChanged.Remove(person_);
  }
  skin_ = person_ = 0;
}

void IconChangerBySkinType::UpdateIcon() {
  if (!globalData || !allSkinsData || !targetIcon) return;
  const auto& save = *globalData->saveData;
  const std::string& skinId = save.playerEquippedSkin.value();
  PlayerSkinPreset* preset = allSkinsData->GetPlayerSkinPreset(skinId, save.selectedPerson.value());
  // The two values change separately, so a pair with no preset can occur between the two events.
  if (!preset) {
    Engine::Log::Warning("IconChangerBySkinType: no player skin \"" + skinId + "\" for the chosen person; the icon stays.",
                         this);
    return;
  }
  targetIcon->SetSprite(preset->icon);
}
