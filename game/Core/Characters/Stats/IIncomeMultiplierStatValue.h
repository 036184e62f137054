#pragma once
// A character's current factor on the money a place pays for its work.
#include "game/Core/Characters/Stats/IStatHolderValue.h"

namespace Core::Characters {

class IIncomeMultiplierStatValue : public virtual IStatHolderValue {
 public:
  virtual ~IIncomeMultiplierStatValue() = default;
  virtual float IncomeMultiplier() const = 0;
};

}  // namespace Core::Characters
