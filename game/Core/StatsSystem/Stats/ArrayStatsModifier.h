#pragma once
// A stat modifier that also applies further (modifier, stat) parts, in list order, after its own.
#include <vector>

#include "game/Core/StatsSystem/Stats/StatModifier.h"

namespace Core::StatsSystem::Stats {

class ArrayStatsModifier : public StatModifier {
 public:
  struct Part {
    Engine::Ptr<ModifierBase> modifierToAdd;
    Engine::Ptr<StatBase> addToStat;
  };
  std::vector<Part> additionalModifiersToApply;

  void ApplyModifier() override;
  void RevertModifier() override;
};

}  // namespace Core::StatsSystem::Stats
