#pragma once
// The running contest: the characters in place order (index 0 is place 1), the player, every
// character's goal, and the reward and league of each place (derived, never saved).
#include <vector>

#include "engine/data/Json.h"

namespace Features::Leaderboard::Foundation::Data {

template <typename TCharacter, typename TGoal>
struct GoalProgressPart {
  TCharacter Key;
  TGoal Value{};
  ENGINE_JSON_FIELDS(GoalProgressPart, Key, Value)
};

template <typename TCharacter>
struct CharactersLeaderboardData {
  std::vector<TCharacter> leaderboardCharacterData;
};

template <typename TCharacter, typename TReward, typename TGoal>
struct WorkLeaderboardData : CharactersLeaderboardData<TCharacter> {
  TCharacter playerData;
  std::vector<TReward> rewardsList;
  std::vector<int> leagueList;
  std::vector<GoalProgressPart<TCharacter, TGoal>> goalProgress;

  // The goal pair of the character (by equality), or none.
  GoalProgressPart<TCharacter, TGoal>* FindGoal(const TCharacter& character) {
    for (auto& part : goalProgress)
      if (part.Key == character) return &part;
    return nullptr;
  }
  ENGINE_JSON_FIELDS(WorkLeaderboardData, leaderboardCharacterData, playerData, goalProgress)
};

}  // namespace Features::Leaderboard::Foundation::Data
