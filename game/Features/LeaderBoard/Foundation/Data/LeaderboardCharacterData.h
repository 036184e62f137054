#pragma once
// A contestant as the ranking knows it. Characters are told apart by value: a loaded record holds
// separate copies of one character in its lists.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/data/Json.h"

namespace Features::Leaderboard::Foundation::Data {

struct LeaderboardCharacterData {
  std::string nickname;

  bool operator==(const LeaderboardCharacterData& other) const { return nickname == other.nickname; }
  size_t Hash() const { return std::hash<std::string>{}(nickname); }
  ENGINE_JSON_FIELDS(LeaderboardCharacterData, nickname)
};

}  // namespace Features::Leaderboard::Foundation::Data
