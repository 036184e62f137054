#pragma once
// Writes the first-show area and the three waits into the referenced nodes of the tree.
#include <memory>
#include <vector>

#include "game/Features/Conditions/Nodes/Conditions/SavableTimerCompleteCondition.h"
#include "game/Features/Conditions/Nodes/Conditions/SpendAreaOpenedCondition.h"
#include "game/Features/Conditions/Nodes/Conditions/SpendAreaOpenedEventCondition.h"
#include "game/Features/Conditions/Nodes/Conditions/TimerCompleteCondition.h"
#include "game/Features/LeaderBoard/Foundation/Core/LeaderboardRemoteHandler.h"

namespace Features::Leaderboard::Foundation::Core {

class AfterAreaStartLeaderboardRemoteHandler : public LeaderboardRemoteHandler {
 public:
  std::vector<std::shared_ptr<::Core::SpendAreaOpenedCondition>> spendAreaOpenedConditions;
  std::vector<std::shared_ptr<::Core::SpendAreaOpenedEventCondition>> spendAreaOpenedEventConditions;
  std::vector<std::shared_ptr<::Core::TimerCompleteCondition>> timerToShowAfterFirstArea;
  std::vector<std::shared_ptr<::Core::TimerCompleteCondition>> timerToShowOnTargetAreaPurchased;
  std::vector<std::shared_ptr<::Core::SavableTimerCompleteCondition>> timerDelayBetweenLeaderboards;

  bool HandleRemote(const LocalLeaderboardData* data) override;
  void StartDelayBetweenLeaderboards() override;
};

}  // namespace Features::Leaderboard::Foundation::Core
