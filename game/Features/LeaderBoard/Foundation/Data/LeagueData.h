#pragma once
// The leagues with their names and the images the screens show for them. Every lookup takes the
// first part that matches; none matching gives no result.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/render/Sprite.h"

namespace Features::Leaderboard::Foundation::Data {

using LeagueSprite = std::shared_ptr<const Engine::Rendering::Sprite>;

struct LeagueDataPart {
  std::string leagueName;
  int leagueIndex = 0;
  LeagueSprite leagueMarkIcon;
  LeagueSprite leagueIconBG;
  LeagueSprite leagueIconFG;
  LeagueSprite leagueGoalBG;
  LeagueSprite leagueRewardBG;
  LeagueSprite leagueBarBG;
  LeagueSprite playerLeagueBarBG;
};

class LeagueData : public Engine::DataAsset {
 public:
  std::vector<LeagueDataPart> leagueData;

  std::optional<int> GetMinLeagueIndex() const;
  std::optional<int> GetMaxLeagueIndex() const;
  std::optional<std::string> GetLeagueName(int index) const;
  std::optional<int> GetLeagueIndex(const std::string& name) const;

  const LeagueDataPart* Find(int index) const;
  const LeagueDataPart* Find(const std::string& name) const;

  LeagueSprite GetLeagueMarkIcon(int index) const { return Field(Find(index), &LeagueDataPart::leagueMarkIcon); }
  LeagueSprite GetLeagueMarkIcon(const std::string& name) const { return Field(Find(name), &LeagueDataPart::leagueMarkIcon); }
  LeagueSprite GetLeagueIconBG(int index) const { return Field(Find(index), &LeagueDataPart::leagueIconBG); }
  LeagueSprite GetLeagueIconBG(const std::string& name) const { return Field(Find(name), &LeagueDataPart::leagueIconBG); }
  LeagueSprite GetLeagueIconFG(int index) const { return Field(Find(index), &LeagueDataPart::leagueIconFG); }
  LeagueSprite GetLeagueIconFG(const std::string& name) const { return Field(Find(name), &LeagueDataPart::leagueIconFG); }
  LeagueSprite GetLeagueBarBG(int index) const { return Field(Find(index), &LeagueDataPart::leagueBarBG); }
  LeagueSprite GetLeagueBarBG(const std::string& name) const { return Field(Find(name), &LeagueDataPart::leagueBarBG); }
  LeagueSprite GetPlayerLeagueBarBG(int index) const { return Field(Find(index), &LeagueDataPart::playerLeagueBarBG); }
  LeagueSprite GetPlayerLeagueBarBG(const std::string& name) const { return Field(Find(name), &LeagueDataPart::playerLeagueBarBG); }
  LeagueSprite GetLeagueGoalBG(int index) const { return Field(Find(index), &LeagueDataPart::leagueGoalBG); }
  LeagueSprite GetLeagueGoalBG(const std::string& name) const { return Field(Find(name), &LeagueDataPart::leagueGoalBG); }
  LeagueSprite GetLeagueRewardBG(int index) const { return Field(Find(index), &LeagueDataPart::leagueRewardBG); }
  LeagueSprite GetLeagueRewardBG(const std::string& name) const { return Field(Find(name), &LeagueDataPart::leagueRewardBG); }

 private:
  static LeagueSprite Field(const LeagueDataPart* part, LeagueSprite LeagueDataPart::*field) {
    return part ? part->*field : nullptr;
  }
};

}  // namespace Features::Leaderboard::Foundation::Data
