#pragma once
// The timed consumable-items leaderboard: a contest runs for the settings' work time on a saved
// timer, its bots follow the contest's progress and the player's purchases, and at the timer's
// end the player is paid the reward of the place reached.
#include <memory>
#include <string>

#include "game/Features/LeaderBoard/ConsumableItems/Creators/LeaderboardConsumableItemsCreator.h"
#include "game/Helpers/Timer/SavableTimer.h"

namespace Features::Leaderboard::ConsumableItems {

class TimeLeaderboardConsumableItemsCreator : public LeaderboardConsumableItemsCreator {
 public:
  std::unique_ptr<::Core::Helpers::SavableTimer> workTimer;

  ~TimeLeaderboardConsumableItemsCreator() override;

  void Init() override;
  void HandleSaves() override;
  void Unsubscribe() override;
  // The sum of the grades of the products bought, each times its purchase count; a product the
  // catalogue does not know counts nothing.
  int GetIAPPoints() const;
  // Developer aid: marks the spend area as fully paid.
  static void SetAreaOpened(const std::string& areaID);
  // 1 before the contest timer first starts in this run.
  float TimeProgress() const { return workTimer ? workTimer->NormalizedProgress() : 1.0f; }

 protected:
  bool AcceptsSettings(const Foundation::Core::Settings& settings) const override;
  ConsumableItemsBotBehaviorData MakeBotData() override;
  void StartWorkTimer() override;
  void StartSavedWorkTimer() override;
  void OnInitUI() override;

 private:
  void WorkTimer_OnComplete();
  Engine::SubscriptionId timerSubscription_ = 0;
};

}  // namespace Features::Leaderboard::ConsumableItems
