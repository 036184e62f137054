#pragma once
// The player-level table.
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/Core/Stars/LevelData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Stars {

class LevelUpData : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  std::vector<LevelData> levelsData;

  void OnServiceCreated() override {}
  // The first row whose maxProgress is above `progress`; none past the last level.
  const LevelData* GetDataForProgress(int progress) const;
};

}  // namespace Core::Stars
