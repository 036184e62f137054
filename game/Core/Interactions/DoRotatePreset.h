#pragma once
// An authored rotation animation: target Euler angles in degrees, timing and shape of the tween.
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace Core::Interactions {

struct DoRotatePreset {
  Engine::Vector3 rotation{0.0f};
  bool isRelativeValue = false;
  float duration = 0.25f;
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutQuad;
  int loopCount = 0;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Restart;
  float delay = 0.0f;
};

}  // namespace Core::Interactions
