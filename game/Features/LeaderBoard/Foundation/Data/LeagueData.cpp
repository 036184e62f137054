#include "game/Features/LeaderBoard/Foundation/Data/LeagueData.h"

#include <algorithm>

namespace Features::Leaderboard::Foundation::Data {

std::optional<int> LeagueData::GetMinLeagueIndex() const {
  if (leagueData.empty()) return std::nullopt;
  return std::min_element(leagueData.begin(), leagueData.end(), [](const auto& a, const auto& b) { return a.leagueIndex < b.leagueIndex; })
      ->leagueIndex;
}

std::optional<int> LeagueData::GetMaxLeagueIndex() const {
  if (leagueData.empty()) return std::nullopt;
  return std::max_element(leagueData.begin(), leagueData.end(), [](const auto& a, const auto& b) { return a.leagueIndex < b.leagueIndex; })
      ->leagueIndex;
}

std::optional<std::string> LeagueData::GetLeagueName(int index) const {
  const auto* part = Find(index);
  return part ? std::optional<std::string>(part->leagueName) : std::nullopt;
}

std::optional<int> LeagueData::GetLeagueIndex(const std::string& name) const {
  const auto* part = Find(name);
  return part ? std::optional<int>(part->leagueIndex) : std::nullopt;
}

const LeagueDataPart* LeagueData::Find(int index) const {
  for (const auto& part : leagueData)
    if (part.leagueIndex == index) return &part;
  return nullptr;
}

const LeagueDataPart* LeagueData::Find(const std::string& name) const {
  for (const auto& part : leagueData)
    if (part.leagueName == name) return &part;
  return nullptr;
}

}  // namespace Features::Leaderboard::Foundation::Data
