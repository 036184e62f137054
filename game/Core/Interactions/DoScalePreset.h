#pragma once
// An authored scale animation: target scale, timing and shape of the tween.
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace Core::Interactions {

struct DoScalePreset {
  Engine::Vector3 scale{1.0f};
  bool isRelativeValue = false;
  float duration = 0.25f;
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutQuad;
  float delay = 0.0f;
  int loopCount = 0;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Restart;
};

}  // namespace Core::Interactions
