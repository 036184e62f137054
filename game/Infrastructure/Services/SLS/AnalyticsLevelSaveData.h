#pragma once
// The analytics level the player is on and the context it was reached in.
#include <string>

#include "engine/data/Json.h"

namespace Infrastructure::Services {

struct AnalyticsLevelSaveData {
  int curLevel = 0;
  std::string context;

  bool operator==(const AnalyticsLevelSaveData&) const = default;

  ENGINE_JSON_FIELDS(AnalyticsLevelSaveData, curLevel, context)
};

}  // namespace Infrastructure::Services
