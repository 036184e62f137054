#pragma once
// The passive income a business adds each payout.
#include <cstdint>

#include "game/Core/Characters/Stats/IStatHolderValue.h"

namespace Core::StatsSystem::Stats {
class StatBase;
}

namespace Core::Characters {

class IPassiveIncomePerTickStatValue : public virtual IStatHolderValue {
 public:
  virtual uint64_t PassiveIncomePerTickValue() const = 0;
  virtual ::Core::StatsSystem::Stats::StatBase* PassiveIncomePerTickStat() const = 0;
};

}  // namespace Core::Characters
