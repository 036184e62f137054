#pragma once
// The factor on every money pick-up of its owner.
#include "game/Core/Characters/Stats/IStatHolderValue.h"

namespace Core::Characters {

class IGlobalIncomeMultiplierStatValue : public virtual IStatHolderValue {
 public:
  virtual float GlobalIncomeMultiplier() const = 0;
};

}  // namespace Core::Characters
