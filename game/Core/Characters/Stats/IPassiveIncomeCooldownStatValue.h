#pragma once
// The seconds between two passive payouts of a business.
#include <cstdint>

#include "game/Core/Characters/Stats/IStatHolderValue.h"

namespace Core::StatsSystem::Stats {
class StatBase;
}

namespace Core::Characters {

class IPassiveIncomeCooldownStatValue : public virtual IStatHolderValue {
 public:
  virtual int PassiveIncomeCooldown() const = 0;
  virtual ::Core::StatsSystem::Stats::StatBase* PassiveIncomeCooldownStat() const = 0;
};

}  // namespace Core::Characters
