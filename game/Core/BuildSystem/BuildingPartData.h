#pragma once
// The tuning of one building part: build time and skip terms, replaceable from the remote
// configuration row by row.
#include <cstdint>
#include <string>

#include "engine/data/Json.h"

namespace Core::BuildSystem {

struct BuildingPartData {
  std::string uniqueID;
  uint64_t skipTimerCost = 0;
  int skipTimeInMinutes = 30;
  int buildingTimeMinutes = 0;
  bool useRvForSkip = false;
  ENGINE_JSON_FIELDS(BuildingPartData, uniqueID, skipTimerCost, skipTimeInMinutes, buildingTimeMinutes, useRvForSkip)
};

}  // namespace Core::BuildSystem
