#pragma once
// Seconds one turn of the player takes.
#include "game/Core/Characters/Stats/IStatHolderValue.h"

namespace Core::Characters {

class IRotateTimeStatValue : public virtual IStatHolderValue {
 public:
  virtual float RotateTime() const = 0;
};

}  // namespace Core::Characters
