#pragma once
// The remote settings of one leaderboard; members absent from the JSON keep these defaults.
#include <memory>
#include <string>
#include <vector>

#include "game/Features/LeaderBoard/Foundation/Core/LocalLeaderboardData.h"

namespace Features::Leaderboard::Foundation::Core {

struct Settings {
  bool isEnable = true;
  std::string leaderboardUniqueID;
  std::string leaderboardName = "Leaderboard";
  std::string leaderboardInfo = "Collect money, Rank in the Top 10\nand get Rewards";
  int charactersCount = 100;
  std::shared_ptr<LocalLeaderboardData> localLeaderboardData = std::make_shared<LocalLeaderboardData>();
  ENGINE_JSON_FIELDS(Settings, isEnable, leaderboardUniqueID, leaderboardName, leaderboardInfo, charactersCount, localLeaderboardData)
};

}  // namespace Features::Leaderboard::Foundation::Core
