#include "game/Core/Stars/LevelUpData.h"

namespace Core::Stars {

const LevelData* LevelUpData::GetDataForProgress(int progress) const {
  for (const auto& row : levelsData) {
    if (row.maxProgress > progress) return &row;
  }
  return nullptr;
}

}  // namespace Core::Stars
