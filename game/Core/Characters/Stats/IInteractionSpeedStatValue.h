#pragma once
// A worker's service speed: 1 serves one progress unit per second.
#include "game/Core/Characters/Stats/IStatHolderValue.h"

namespace Core::Characters {

class IInteractionSpeedStatValue : public virtual IStatHolderValue {
 public:
  virtual ~IInteractionSpeedStatValue() = default;
  virtual float InteractionSpeedMultiplier() const = 0;
};

}  // namespace Core::Characters
