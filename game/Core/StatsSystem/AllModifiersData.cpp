/*
 * Initialises the stats holders when the service is created, and searches the modifiers by id or
 * prints the stats on request; empty slots in the lists are skipped.
 */
#include "game/Core/StatsSystem/AllModifiersData.h"

#include "engine/dotnet/Format.h"
#include "game/Core/StatsSystem/Stats/Modifiers/ModifierBase.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/StatsHolderBase.h"

namespace Core::StatsSystem {

void AllModifiersData::OnServiceCreated() {
  for (auto& holder : allStatsHolders)
    if (holder) holder->Init();
}

Stats::ModifierBase* AllModifiersData::GetModifier(const std::string& uniqueID) const {
  // The caller gets the listed modifier itself, not a copy, so a change made through the pointer
  // reaches everything that shares it.
  for (const auto& modifier : allModifiers)
    if (modifier && modifier->uniqueID == uniqueID) return modifier.get();
  return nullptr;
}

std::string AllModifiersData::GetStatsValueString() const {
  std::string text;
  for (const auto& stat : allStats) {
    if (!stat) continue;
    text += stat->name() + ":\nRealValue:        " + Engine::Format("{0}", stat->StatValue()) +
            ",\nVisibleValue:    " + Engine::Format("{0}", stat->VisibleStatValue()) + ";\n\n";
  }
  return text;
}

}  // namespace Core::StatsSystem
