#pragma once
// An authored local movement: target position, timing and shape of the tween.
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace Core::Interactions {

struct DoMovePreset {
  Engine::Vector3 position{0.0f};
  bool isRelativeValue = false;
  float duration = 0.25f;
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutQuad;
  int loopCount = 0;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Restart;
};

}  // namespace Core::Interactions
