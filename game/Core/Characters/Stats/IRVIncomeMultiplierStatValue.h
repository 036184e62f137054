#pragma once
// The factor on income granted through rewarded videos.
#include "game/Core/Characters/Stats/IStatHolderValue.h"

namespace Core::StatsSystem::Stats {
class StatBase;
}

namespace Core::Characters {

class IRVIncomeMultiplierStatValue : public virtual IStatHolderValue {
 public:
  virtual float RVIncomeMultiplier() const = 0;
  // The stat behind the factor, for views that follow its updates.
  virtual ::Core::StatsSystem::Stats::StatBase* RVIncomeMultiplierStat() const = 0;
};

}  // namespace Core::Characters
