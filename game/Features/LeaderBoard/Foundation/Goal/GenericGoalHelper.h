#pragma once
// Counts the player's goal and reports each new total.
#include "engine/core/Event.h"
#include "game/Features/LeaderBoard/Foundation/Data/WorkLeaderboardData.h"

namespace Features::Leaderboard::Foundation::Goal {

template <typename TCharacter, typename TReward, typename TGoal>
class GenericGoalHelper {
 public:
  using Work = Data::WorkLeaderboardData<TCharacter, TReward, TGoal>;
  virtual ~GenericGoalHelper() = default;
  Engine::Event<const TCharacter&, TGoal> OnCharacterGoalChange;
  // The data must outlive the helper's subscription.
  virtual void Init(Work* data) = 0;
};

}  // namespace Features::Leaderboard::Foundation::Goal
