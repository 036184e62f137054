#pragma once
// The kind-specific part of a leaderboard's remote settings. Its JSON names the kind in "$type"
// with the dotted type name the kinds are registered under.
#include <string>

#include "engine/data/Json.h"

namespace Features::Leaderboard::Foundation::Core {

struct LocalLeaderboardData {
  virtual ~LocalLeaderboardData() = default;
  // Members of a kind this record does not know, kept so that writing it back loses nothing.
  Engine::Json::ExtensionData extensionData;
  ENGINE_JSON_FIELDS(LocalLeaderboardData, extensionData)
  static constexpr const char* kTypeName = "Features.Leaderboard.Foundation.Core.LocalLeaderboardData";
};

struct TimeLocalLeaderboardData : LocalLeaderboardData {
  int workTime_seconds = 86400;
  int delayBetweenLeaderboards = 86400;
  ENGINE_JSON_FIELDS(TimeLocalLeaderboardData, workTime_seconds, delayBetweenLeaderboards)
  static constexpr const char* kTypeName = "Features.Leaderboard.Foundation.Core.TimeLocalLeaderboardData";
};

struct AfterAreaStartLocalLeaderboardData : TimeLocalLeaderboardData {
  std::string firstShowAfterArea = "C1_SA_table_1_upgrade_1";
  int timeToShowAfterFirstArea_seconds = 80;
  int timeToShowOnTargetAreaPurchased_seconds = 10;
  ENGINE_JSON_FIELDS(AfterAreaStartLocalLeaderboardData, workTime_seconds, delayBetweenLeaderboards, firstShowAfterArea,
                     timeToShowAfterFirstArea_seconds, timeToShowOnTargetAreaPurchased_seconds)
  static constexpr const char* kTypeName = "Features.Leaderboard.Foundation.Core.AfterAreaStartLocalLeaderboardData";
};

// Registers the three kinds with the JSON reader (once; later calls do nothing).
void RegisterLocalLeaderboardDataKinds();

}  // namespace Features::Leaderboard::Foundation::Core
