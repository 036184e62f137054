#pragma once
// A business's passive income: the seconds between payouts, the most it stores and the amount
// per payout. Products are taken in single precision, as the rates were tuned with.
#include <cstdint>
#include <memory>

#include "game/Core/Characters/Stats/IPassiveIncomeCooldownStatValue.h"
#include "game/Core/Characters/Stats/IPassiveIncomeMaxValueStatValue.h"
#include "game/Core/Characters/Stats/IPassiveIncomePerTickStatValue.h"
#include "game/Core/StatsSystem/Stats/StatsHolders/StatsHolderBase.h"

namespace Core::StatsSystem::Stats::StatsHolders {

class BusinessIncomeStatsHolder : public StatsHolderBase,
                                  public ::Core::Characters::IPassiveIncomeCooldownStatValue,
                                  public ::Core::Characters::IPassiveIncomeMaxValueStatValue,
                                  public ::Core::Characters::IPassiveIncomePerTickStatValue {
 public:
  std::shared_ptr<StatBase> passiveIncomeCooldownStat = std::make_shared<StatBase>(1.0f, 0.0f, 100.0f);
  uint64_t defaultPassiveIncomeCooldown = 1;
  std::shared_ptr<StatBase> passiveIncomeMaxValueStat = std::make_shared<StatBase>(1.0f, 0.0f, 100.0f);
  uint64_t defaultPassiveIncomeMaxValue = 1;
  std::shared_ptr<StatBase> passiveIncomePerTickStat = std::make_shared<StatBase>(1.0f, 0.0f, 100.0f);
  uint64_t defaultPassiveIncomePerTick = 1;

  void Init() override;

  // default − (stat − 1) × default: a faster rate shortens the wait, never below 0.
  int PassiveIncomeCooldown() const override;
  StatBase* PassiveIncomeCooldownStat() const override { return passiveIncomeCooldownStat.get(); }
  uint64_t PassiveIncomeMaxValue() const override;
  StatBase* PassiveIncomeMaxValueStat() const override { return passiveIncomeMaxValueStat.get(); }
  uint64_t PassiveIncomePerTickValue() const override;
  StatBase* PassiveIncomePerTickStat() const override { return passiveIncomePerTickStat.get(); }
};

}  // namespace Core::StatsSystem::Stats::StatsHolders
