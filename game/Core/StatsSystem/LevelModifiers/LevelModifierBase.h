#pragma once
// A level-up bonus: a stat modifier with the text and picture its choice card shows.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/Core/StatsSystem/Stats/StatModifier.h"

namespace Core::StatsSystem::LevelModifiers {

class LevelModifierBase : public Stats::StatModifier {
 public:
  std::string description;
  std::shared_ptr<const Engine::Rendering::Sprite> icon;

  const std::string& Description() const { return description; }
  const std::shared_ptr<const Engine::Rendering::Sprite>& Icon() const { return icon; }
};

}  // namespace Core::StatsSystem::LevelModifiers
