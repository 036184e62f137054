#pragma once
// A simulated contestant: grows one character's goal while the contest runs. Kinds are authored
// assets; the creator copies one per character.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/DataAsset.h"
#include "game/Features/LeaderBoard/Foundation/Data/WorkLeaderboardData.h"

namespace Features::Leaderboard::Foundation::Bots {

struct BotBehaviorData {
  virtual ~BotBehaviorData() = default;
};

template <typename TData, typename TCharacter, typename TReward, typename TGoal>
class BotBehavior : public Engine::DataAsset {
 public:
  using Work = Data::WorkLeaderboardData<TCharacter, TReward, TGoal>;
  using Callback = std::function<void(BotBehavior*)>;

  virtual std::string EditorNickSufix() const = 0;
  // The contest data must outlive the bot.
  virtual void Init(const TData& data, const TCharacter& character, Work* contest, Callback onUpdated) = 0;
  virtual std::unique_ptr<BotBehavior> GetCopy() const = 0;
};

}  // namespace Features::Leaderboard::Foundation::Bots
