#pragma once
// An authored change to apply: one modifier onto one stat (a shop item, a boost, a level-up choice).
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Core/StatsSystem/Stats/Modifiers/ModifierBase.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"

namespace Core::StatsSystem::Stats {

class StatModifier : public Engine::DataAsset {
 public:
  Engine::Ptr<ModifierBase> modifierToAdd;
  Engine::Ptr<StatBase> addToStat;
  Engine::Event<StatModifier*> OnModifierApplied;
  Engine::Event<StatModifier*> OnModifierReverted;

  // Adds the modifier with saving on, then tells the listeners.
  virtual void ApplyModifier();
  virtual void RevertModifier();

 protected:
  static void Apply(const Engine::Ptr<ModifierBase>& modifier, const Engine::Ptr<StatBase>& stat);
  static void Revert(const Engine::Ptr<ModifierBase>& modifier, const Engine::Ptr<StatBase>& stat);
};

}  // namespace Core::StatsSystem::Stats
