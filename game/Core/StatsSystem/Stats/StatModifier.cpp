/*
 * Carries authored modifiers onto their stats and takes them off again. The stat clones what it is
 * given, so reverting finds the entry by equality and removes one per call. A pair lacking its
 * modifier or stat is skipped with a warning, yet the applied or reverted event is still raised.
 */
#include "game/Core/StatsSystem/Stats/StatModifier.h"

#include "engine/core/Log.h"
#include "game/Core/StatsSystem/Stats/ArrayStatsModifier.h"

namespace Core::StatsSystem::Stats {

void StatModifier::Apply(const Engine::Ptr<ModifierBase>& modifier, const Engine::Ptr<StatBase>& stat) {
  if (!modifier.get() || !stat.get()) {
    Engine::Log::Warning("A stat modifier without its modifier or stat is skipped.");
    return;
  }
  stat->AddModifier(modifier.get(), true);
}

void StatModifier::Revert(const Engine::Ptr<ModifierBase>& modifier, const Engine::Ptr<StatBase>& stat) {
  if (!modifier.get() || !stat.get()) {
    Engine::Log::Warning("A stat modifier without its modifier or stat is skipped.");
    return;
  }
  stat->RemoveModifier(modifier.get());
}

void StatModifier::ApplyModifier() {
  Apply(modifierToAdd, addToStat);
  OnModifierApplied.Invoke(this);
}

void StatModifier::RevertModifier() {
  Revert(modifierToAdd, addToStat);
  OnModifierReverted.Invoke(this);
}

// The base call raises OnModifierApplied before the additional parts are applied, so a listener
// does not yet see their effect. RevertModifier keeps the same order.
void ArrayStatsModifier::ApplyModifier() {
  StatModifier::ApplyModifier();
  for (const auto& part : additionalModifiersToApply) Apply(part.modifierToAdd, part.addToStat);
}

void ArrayStatsModifier::RevertModifier() {
  StatModifier::RevertModifier();
  for (const auto& part : additionalModifiersToApply) Revert(part.modifierToAdd, part.addToStat);
}

}  // namespace Core::StatsSystem::Stats
