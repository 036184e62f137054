#pragma once
// The pools from which contestants are made: nicknames and icons.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/render/Sprite.h"

namespace Features::Leaderboard::Foundation::Bots {

class LeaderboardBotsData : public Engine::DataAsset {
 public:
  std::vector<std::shared_ptr<const Engine::Rendering::Sprite>> possibleIcons;
  std::vector<std::string> possibleNicknames;

  const auto& PossibleIcons() const { return possibleIcons; }
  const std::vector<std::string>& PossibleNicknames() const { return possibleNicknames; }

  // Authoring import: one nickname a line, spaces removed, longer than 20 characters dropped.
  void ParceNicknames(const std::string& text) {
    possibleNicknames.clear();
    size_t start = 0;
    for (;;) {
      const size_t end = text.find('\n', start);
      std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      std::erase(piece, ' ');
      if (piece.size() <= 20) possibleNicknames.push_back(piece);
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
};

}  // namespace Features::Leaderboard::Foundation::Bots
