#pragma once
// One row of the player-level table: the stars at which the level begins and ends.
#include <string>

#include "engine/data/Json.h"

namespace Core::Stars {

struct LevelData {
  int level = 1;
  int maxProgress = 0;
  int minProgress = 0;
  std::string title;

  ENGINE_JSON_FIELDS(LevelData, level, maxProgress, minProgress, title)
};

}  // namespace Core::Stars
