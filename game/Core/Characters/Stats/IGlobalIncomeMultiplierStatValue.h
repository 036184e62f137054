#pragma once
// The factor on every money pick-up of its owner.
#include "game/Core/Characters/Stats/IStatHolderValue.h"

namespace Core::StatsSystem::Stats {
class StatBase;
}

namespace Core::Characters {

class IGlobalIncomeMultiplierStatValue : public virtual IStatHolderValue {
 public:
  virtual float GlobalIncomeMultiplier() const = 0;
  // The stat behind the factor, for views that tell a raised factor from the default.
  virtual ::Core::StatsSystem::Stats::StatBase* GlobalIncomeMultiplierStat() const = 0;
};

}  // namespace Core::Characters
