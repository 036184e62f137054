#pragma once
// The authored behaviour of a simulated player in the consumable-items leaderboard: at each close
// of its measuring window it adds a random share of the money the player collected (a fraction of
// the next spend-area cost when there was none), less for rewarded videos and purchases; after an
// absence it first catches up for the time away. Every coefficient follows the contest's
// progress through a curve. Generators choose among behaviours by identity.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/Income/IncomeCounter.h"
#include "game/Features/LeaderBoard/Foundation/Bots/BotBehavior.h"
#include "game/Features/LeaderBoard/Foundation/Data/IconLeaderboardCharacterData.h"

namespace Infrastructure::Services {
class GlobalData;
class UserTimeTracker;
}  // namespace Infrastructure::Services

namespace Features::Leaderboard::ConsumableItems {

struct ConsumableItemsBotBehaviorData : Foundation::Bots::BotBehaviorData {
  std::function<float()> getTimeProgressFunc = [] { return 0.0f; };
  std::function<int()> getIAPPointsFunc = [] { return 0; };
};

using BotItemList = std::vector<::Core::ConsumableItems::ConsumableItem*>;

class ConsumableItemsBotBehavior
    : public Foundation::Bots::BotBehavior<ConsumableItemsBotBehaviorData, Foundation::Data::IconLeaderboardCharacterData, BotItemList, uint64_t> {
 public:
  using TimeType = ::Core::Income::IncomeCounter::TimeType;

  std::string nickname;
  uint64_t lastAddedValue = 0;
  std::string lastAddedFormatedValue;
  TimeType updateTimeType = TimeType::OneMinute;
  Engine::Vector2 onlineProgressionCoef{0.5f, 0.7f};
  float onlineProgressionNextAreaMultiplier = 0.1f;
  Engine::AnimationCurve onlineProgressionCoefTimeMultiplier = Engine::AnimationCurve::Constant(0, 1, 1);
  Engine::Vector2 calculatedOnlineProgressionCoef{0.5f, 0.7f};
  float calculatedOnlineProgressionNextAreaMultiplier = 0.1f;
  Engine::Vector2 minMaxCalculatedOfflineTime_seconds{0, 0};
  Engine::Vector2 offlineProgressionCoefMultiplier{0, 0};
  Engine::AnimationCurve offlineProgressionCoefTimeMultiplier = Engine::AnimationCurve::Constant(0, 1, 1);
  Engine::Vector2 calculatedofflineProgressionCoefMultiplier{0, 0};
  Engine::Vector2 onlineRVProgressionReduceCoef{0.1f, 0.2f};
  Engine::AnimationCurve onlineRVProgressionReduceTimeCoef = Engine::AnimationCurve::Constant(0, 1, 1);
  Engine::Vector2 calculatedOnlineRVProgressionReduceCoef{0.1f, 0.2f};
  Engine::Vector2 onlineIAPProgressionReduceCoef{0.3f, 0.4f};
  Engine::AnimationCurve onlineIAPProgressionReduceTimeCoef = Engine::AnimationCurve::Constant(0, 1, 1);
  Engine::Vector2 calculatedOnlineIAPProgressionReduceCoef{0.3f, 0.4f};

  ::Infrastructure::Services::GlobalData* globalData = nullptr;
  ::Infrastructure::Services::UserTimeTracker* userTimeTracker = nullptr;
  ::Core::Income::IncomeCounter* incomeCounter = nullptr;
  Foundation::Data::IconLeaderboardCharacterData botData;
  ConsumableItemsBotBehaviorData aditionalData;
  Work* workLeaderboardData = nullptr;
  Callback onUpdatedCallback;

  ~ConsumableItemsBotBehavior() override;

  std::string EditorNickSufix() const override { return "ConsumableBase"; }
  void Init(const ConsumableItemsBotBehaviorData& data, const Foundation::Data::IconLeaderboardCharacterData& character, Work* contest,
            Callback onUpdated) override;
  std::unique_ptr<BotBehavior> GetCopy() const override;

  virtual void CalculateOfflineIncome();
  virtual void CalculateIncome();
  virtual void UpdateCoefByTime();

 protected:
  // The three kinds listen to the income counter; the base does not.
  virtual bool ListensToIncome() const { return false; }
  virtual std::unique_ptr<ConsumableItemsBotBehavior> MakeSameKind() const { return std::make_unique<ConsumableItemsBotBehavior>(); }
  void IncomeCounter_OnIncomeCalculated(TimeType timeType);

 private:
  uint64_t NextAreaCost() const;
  // Adds a signed change to the goal, never below 0, and reports.
  void AddToGoal(int64_t change);
  Engine::SubscriptionId incomeSubscription = 0;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

class CrowdConsumableItemBotBehavior : public ConsumableItemsBotBehavior {
 public:
  std::string EditorNickSufix() const override { return "Crowd"; }
 protected:
  bool ListensToIncome() const override { return true; }
  std::unique_ptr<ConsumableItemsBotBehavior> MakeSameKind() const override { return std::make_unique<CrowdConsumableItemBotBehavior>(); }
};

class LeaderConsumableItemBotBehavior : public ConsumableItemsBotBehavior {
 public:
  std::string EditorNickSufix() const override { return "Leader"; }
 protected:
  bool ListensToIncome() const override { return true; }
  std::unique_ptr<ConsumableItemsBotBehavior> MakeSameKind() const override { return std::make_unique<LeaderConsumableItemBotBehavior>(); }
};

class OpponentConsumableItemBotBehavior : public ConsumableItemsBotBehavior {
 public:
  std::string EditorNickSufix() const override { return "Opponent"; }
 protected:
  bool ListensToIncome() const override { return true; }
  std::unique_ptr<ConsumableItemsBotBehavior> MakeSameKind() const override { return std::make_unique<OpponentConsumableItemBotBehavior>(); }
};

}  // namespace Features::Leaderboard::ConsumableItems
