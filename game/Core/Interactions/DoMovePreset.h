#pragma once
// The parameters of a move tween that a feature builds itself; `TCurve` is its easing. Every field
// starts at zero: the owner gives the values.
#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

template <class TCurve>
struct DoMovePreset {
  Engine::Vector3 position{0.0f};
  bool isRelativeValue = false;
  float duration = 0.0f;
  TCurve easing{};
  int loopCount = 0;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Restart;
};
