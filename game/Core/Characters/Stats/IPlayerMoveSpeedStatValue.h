#pragma once
// The player's speed with its dead zone and its acceleration curve over the stick's length (0..1).
#include "game/Core/Characters/Stats/IMoveSpeedStatValue.h"
#include "engine/math/AnimationCurve.h"

namespace Core::Characters {

class IPlayerMoveSpeedStatValue : public virtual IMoveSpeedStatValue {
 public:
  virtual float MinInput() const = 0;
  virtual const Engine::AnimationCurve& AccelerationCurve() const = 0;
};

}  // namespace Core::Characters
