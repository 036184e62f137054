#pragma once
// An authored shake of an object: strength per axis, timing, springiness and shape of the tween.
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace Core::Interactions {

struct DoShakePreset {
  Engine::Vector3 strength{0.1f};
  float duration = 0.25f;
  float delay = 0.0f;
  int vibrato = 10;
  float elasticity = 1.0f;
  float timeout = 0.0f;
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutQuad;
};

}  // namespace Core::Interactions
