#pragma once
// A small visual effect the build system plays and stops: a burst, a shake, a spin, an animation.
// Whoever owns a list of effects decides when they run.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Core::Effects {

class EffectBase : public Engine::Behaviour {
 public:
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

}  // namespace Core::Effects
