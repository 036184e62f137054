#include "game/Core/BattlePass/BattlePass_Data.h"

namespace Core::BattlePass {

BattlePass_LevelSaveData BattlePass_LevelSaveData::Create(int level, BattlePass_ItemState state) {
  BattlePass_LevelSaveData data;
  data.level = level;
  for (BattlePassType type : kCellOrder) data.itemsData.push_back({type, state});
  return data;
}

bool BattlePass_Data::TryGetLevelData(int level, const BattlePass_LevelData*& data) const {
  if (!dictionaryBuilt_) {
    for (const auto& entry : levelsData) levelDataDictionary.emplace(entry.level, &entry);
    dictionaryBuilt_ = true;
  }
  auto it = levelDataDictionary.find(level);
  data = it == levelDataDictionary.end() ? nullptr : it->second;
  return data != nullptr;
}

}  // namespace Core::BattlePass
