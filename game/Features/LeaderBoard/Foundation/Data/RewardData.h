#pragma once
// Which reward each place of a contest gets, league by league: parts of one league are used in
// list order, each for at most maxUseCount places, and the places move up a league when the
// current one has nothing left. Past the largest league there is nothing further to search, so
// such places get an empty reward in that league.
#include <optional>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/Features/LeaderBoard/Foundation/Data/LeagueData.h"

namespace Features::Leaderboard::Foundation::Data {

template <typename TReward>
class RewardData : public Engine::DataAsset {
 public:
  struct LevelRewardPart {
    int leagueIndex = 0;
    int maxUseCount = 1;
    TReward reward{};
  };

  Engine::Ptr<LeagueData> workLeagueData;
  std::vector<LevelRewardPart> rewards;

  LeagueData* WorkLeagueData() const { return workLeagueData.get(); }
  const std::vector<LevelRewardPart>& Rewards() const { return rewards; }

  // Index = place - 1.
  std::vector<TReward> BuildRewardsList(int places) const {
    std::vector<TReward> out;
    Walk(places, [&](const TReward& reward, int) { out.push_back(reward); });
    return out;
  }
  std::vector<int> BuildLeagueList(int places) const {
    std::vector<int> out;
    Walk(places, [&](const TReward&, int league) { out.push_back(league); });
    return out;
  }

 private:
  template <typename OnPlace>
  void Walk(int places, OnPlace onPlace) const {
    const std::optional<int> min = workLeagueData ? workLeagueData->GetMinLeagueIndex() : std::nullopt;
    const std::optional<int> max = workLeagueData ? workLeagueData->GetMaxLeagueIndex() : std::nullopt;
    if (!min || !max) {
      if (places > 0) Engine::Log::Error("Something went wrong.. the leaderboard's reward data has no leagues; no place is rewarded.");
      for (int place = 0; place < places; ++place) onPlace(TReward{}, 0);
      return;
    }
    std::vector<int> left;  // a copy, so the authored counts stay untouched
    for (const auto& part : rewards) left.push_back(part.maxUseCount);
    int league = *min;
    bool uncovered = false;
    for (int place = 0; place < places; ++place) {
      for (;;) {
        size_t i = 0;
        while (i < rewards.size() && !(left[i] >= 1 && rewards[i].leagueIndex == league)) ++i;
        if (i < rewards.size()) {
          --left[i];
          onPlace(rewards[i].reward, league);
          break;
        }
        if (league >= *max) {
          uncovered = true;
          onPlace(TReward{}, league);
          break;
        }
        ++league;
      }
    }
    if (uncovered) Engine::Log::Warning("The leaderboard's reward data covers fewer places than the contest has; the last places get no reward.");
  }
};

}  // namespace Features::Leaderboard::Foundation::Data
