#pragma once
// How many item cells a carrier has in hand: the base count plus the stat's value.
#include "game/Core/Characters/Stats/IStatHolderValue.h"

namespace Core::StatsSystem::Stats {
class StatBase;
}

namespace Core::Characters {

class ICarryingSlotCountStatValue : public virtual IStatHolderValue {
 public:
  virtual float CarryingSlotCount() const = 0;
  virtual ::Core::StatsSystem::Stats::StatBase* CarryingSlotCountStat() const = 0;
};

}  // namespace Core::Characters
