#pragma once
// A generated daily pass as saved: the content it was made from and one entry per level.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace Core::DailyPass {

struct DailyPassGeneratedData {
  struct Level {
    uint64_t targetCurrencyValue = 0;
    bool isCollected = false;
    bool isUnlocked = false;
    ENGINE_JSON_FIELDS(Level, targetCurrencyValue, isCollected, isUnlocked)
  };

  std::string dataID;
  std::vector<Level> generatedLevels;
  ENGINE_JSON_FIELDS(DailyPassGeneratedData, dataID, generatedLevels)
};

}  // namespace Core::DailyPass
