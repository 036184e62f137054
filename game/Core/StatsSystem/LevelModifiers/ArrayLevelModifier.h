#pragma once
// A level-up bonus that changes several stats: its own pair first (with the event), then each part.
#include <vector>

#include "game/Core/StatsSystem/Stats/ArrayStatsModifier.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifierBase.h"

namespace Core::StatsSystem::LevelModifiers {

class ArrayLevelModifier : public LevelModifierBase {
 public:
  std::vector<Stats::ArrayStatsModifier::Part> aditionalModifiersToApply;

  void ApplyModifier() override {
    LevelModifierBase::ApplyModifier();
    for (const auto& part : aditionalModifiersToApply) Apply(part.modifierToAdd, part.addToStat);
  }
  void RevertModifier() override {
    LevelModifierBase::RevertModifier();
    for (const auto& part : aditionalModifiersToApply) Revert(part.modifierToAdd, part.addToStat);
  }
};

}  // namespace Core::StatsSystem::LevelModifiers
