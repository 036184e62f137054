/*
 * Multiplies a manager's default income factor by its stat at each read, so that modifiers on the
 * stat take effect at once.
 */
#pragma once
// A manager's stats: the income factor only.
#include <memory>

#include "game/Core/Characters/Stats/IIncomeMultiplierStatValue.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/StatsHolderBase.h"

namespace Core::StatsSystem::Stats::StatsHolders {

class ManagerStatsHolder : public StatsHolderBase, public ::Core::Characters::IIncomeMultiplierStatValue {
 public:
  std::shared_ptr<StatBase> incomeMultiplierStat = std::make_shared<StatBase>(1.0f, 0.0f, 100.0f);
  // May be a fraction itself: a default of 1.5 with the stat at 2 gives 3.
  float defaultIncomeMultiplier = 1.0f;

  void Init() override { InitStat(incomeMultiplierStat.get(), "IncomeMultiplierStat"); }

  float IncomeMultiplier() const override { return defaultIncomeMultiplier * Value(incomeMultiplierStat); }
  StatBase* IncomeMultiplierStat() const { return incomeMultiplierStat.get(); }
};

}  // namespace Core::StatsSystem::Stats::StatsHolders
