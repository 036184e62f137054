#pragma once
// A contestant with an icon drawn from the pool; the icon itself is looked up again from its index
// at every load and never saved.
#include <memory>

#include "engine/render/Sprite.h"
#include "game/Features/LeaderBoard/Foundation/Data/LeaderboardCharacterData.h"

namespace Features::Leaderboard::Foundation::Data {

struct IconLeaderboardCharacterData : LeaderboardCharacterData {
  int characterIconIndex = -1;
  std::shared_ptr<const Engine::Rendering::Sprite> characterIcon;

  IconLeaderboardCharacterData() = default;
  IconLeaderboardCharacterData(std::string name, int iconIndex) : LeaderboardCharacterData{std::move(name)}, characterIconIndex(iconIndex) {}

  bool operator==(const IconLeaderboardCharacterData& other) const {
    return characterIconIndex == other.characterIconIndex && nickname == other.nickname;
  }
  size_t Hash() const { return LeaderboardCharacterData::Hash() + std::hash<int>{}(characterIconIndex); }
  ENGINE_JSON_FIELDS(IconLeaderboardCharacterData, nickname, characterIconIndex)
};

}  // namespace Features::Leaderboard::Foundation::Data
