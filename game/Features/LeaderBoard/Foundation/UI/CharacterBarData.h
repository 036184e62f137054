#pragma once
// What one bar shows: made afresh at every bar update, so a bar tells a redraw by the object.
#include <memory>

namespace Features::Leaderboard::Foundation::UI {

template <typename T_RewardType, typename T_CharacterData, typename T_GoalType>
struct CharacterBarData {
  CharacterBarData(T_RewardType reward, T_CharacterData characterData, T_GoalType goalProgress, int currentLeagueIndex, bool isPlayer,
                   int characterPlace)
      : reward(std::move(reward)),
        characterData(std::move(characterData)),
        goalProgress(goalProgress),
        currentLeagueIndex(currentLeagueIndex),
        isPlayer(isPlayer),
        characterPlace(characterPlace) {}
  T_RewardType reward;
  T_CharacterData characterData;
  T_GoalType goalProgress;
  int currentLeagueIndex;
  bool isPlayer;
  // 1-based.
  int characterPlace;
};

}  // namespace Features::Leaderboard::Foundation::UI
