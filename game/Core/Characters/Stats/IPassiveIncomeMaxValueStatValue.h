#pragma once
// The most passive income a business stores before it is collected.
#include <cstdint>

#include "game/Core/Characters/Stats/IStatHolderValue.h"

namespace Core::StatsSystem::Stats {
class StatBase;
}

namespace Core::Characters {

class IPassiveIncomeMaxValueStatValue : public virtual IStatHolderValue {
 public:
  virtual uint64_t PassiveIncomeMaxValue() const = 0;
  virtual ::Core::StatsSystem::Stats::StatBase* PassiveIncomeMaxValueStat() const = 0;
};

}  // namespace Core::Characters
