#pragma once
// Grants the reward of the place reached.

namespace Features::Leaderboard::Foundation::RewardHandle {

class GenericRewardHandler {
 public:
  virtual ~GenericRewardHandler() = default;
  virtual void ProcessReward() = 0;
};

}  // namespace Features::Leaderboard::Foundation::RewardHandle
