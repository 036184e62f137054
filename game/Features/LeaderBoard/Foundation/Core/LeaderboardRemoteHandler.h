#pragma once
// Pushes a leaderboard's remote values into its creator's start-condition tree.
#include "engine/core/DataAsset.h"
#include "game/Features/LeaderBoard/Foundation/Core/LocalLeaderboardData.h"

namespace Features::Leaderboard::Foundation::Core {

class LeaderboardRemoteHandler : public Engine::DataAsset {
 public:
  // False, with an error line, when the data is not of the kind this handler needs.
  virtual bool HandleRemote(const LocalLeaderboardData* data) = 0;
  // A contest has just ended: the pause before the next one is counted from now.
  virtual void StartDelayBetweenLeaderboards() {}
};

}  // namespace Features::Leaderboard::Foundation::Core
