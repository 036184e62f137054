#pragma once
// The current move-speed factor; for the player, its speed in metres a second.
#include "game/Core/Characters/Stats/IStatHolderValue.h"

namespace Core::StatsSystem::Stats {
class StatBase;
}

namespace Core::Characters {

class IMoveSpeedStatValue : public virtual IStatHolderValue {
 public:
  virtual float MoveSpeed() const = 0;
  virtual ::Core::StatsSystem::Stats::StatBase* MoveSpeedStat() const = 0;
};

}  // namespace Core::Characters
