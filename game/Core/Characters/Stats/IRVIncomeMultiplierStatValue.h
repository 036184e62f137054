#pragma once
// The factor on income granted through rewarded videos.
#include "game/Core/Characters/Stats/IStatHolderValue.h"

namespace Core::Characters {

class IRVIncomeMultiplierStatValue : public virtual IStatHolderValue {
 public:
  virtual float RVIncomeMultiplier() const = 0;
};

}  // namespace Core::Characters
