#pragma once
// A small visual effect that whoever owns it plays at the right moment and may stop again.
#include "engine/core/Component.h"

namespace Core::Effects {

class EffectBase : public Engine::Behaviour {
 public:
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

}  // namespace Core::Effects
