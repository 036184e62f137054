#include "game/Features/Conditions/Nodes/Conditions/SpendAreaOpenedCondition.h"

#include "engine/data/PreferenceStore.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace Core {

bool SpendAreaOpenedCondition::CheckCondition() {
  if (missingAreaID == showAfterAreaUniqueID) return false;
  showAfterArea = Businesses::AllSpendAreaData::GetSpendAreaData(showAfterAreaUniqueID);
  if (!showAfterArea) {
    missingAreaID = showAfterAreaUniqueID;
    return false;
  }
  targetSpendAreaSaveData = LoadAreaSave(showAfterArea->uniqueID);
  return IsOpen(*showAfterArea, targetSpendAreaSaveData);
}

bool SpendAreaOpenedCondition::IsOpen(const Businesses::SpendAreaData& area, const Businesses::SpendArea::SaveData& save) {
  return save.spentValue >= area.openCost || (save.spentValue != 0 && !save.isEnabled);
}

Businesses::SpendArea::SaveData SpendAreaOpenedCondition::LoadAreaSave(const std::string& areaUniqueID) {
  if (!Engine::PlayerPrefs::HasKey(areaUniqueID)) return {};
  return Infrastructure::Saves::SaveLoadSystem::Load<Businesses::SpendArea::SaveData>(areaUniqueID);
}

}  // namespace Core
